/* The IDs of Everything.rcp, as a makefile project keeps them. */
#ifndef EVERYTHING_H
#define EVERYTHING_H

#define MainForm        1000
#define MainOkButton    1001
#define MainNameField   1002
#define MainLabel       1003
#define MainMenu        1100
#define MainMenuOpen    1101
#define MainMenuQuit    1102
#define HelpString      1200
#define AboutAlert      1300
#define ListBitmap      0x514   // 1300 in hex, a bitmap beside the alert of that ID
#define UnusedSymbol    4242

#endif
