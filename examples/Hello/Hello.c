/*
 * Hello: the sample application of Quillane.
 *
 * One form greets the name typed into its field. The popup trigger picks the time of
 * day, the list a colour, the push buttons the size of the field's font, the selector
 * trigger a date; the check box beeps before the greeting. The resource IDs come from
 * Hello.h, which Quillane generates from the project.
 */

#include "Hello.h"

#include <PalmOS.h>

/* PilotMain checks the ROM version, has AppStart define the font, queues the main form and runs
   the event loop until appStopEvent. Each event is offered to the system, the menus,
   AppHandleEvent and then the active form, and stops at the first that handles it. AppHandleEvent
   loads the form and installs MainFormHandleEvent, which passes control and menu choices on to the
   small functions above it. These look their objects up in the active form, so they work only
   while that form is active. */
#define MinRomVersion sysMakeROMVersion(3, 0, 0, sysROMStageRelease, 0)
#define FontSizeGroup 1
#define ColourTextLength 32

/* Stays locked from AppStart to AppStop; NULL when the font resource was not found. */
static MemHandle labelFontH;
/* Static because CtlSetLabel keeps the pointer it is given and does not copy the text; a local
   buffer would be gone when the trigger is next drawn. */
static Char dateLabel[longDateStrLength];

static void* GetObjectPtr(UInt16 objectId) {
    FormPtr frmP = FrmGetActiveForm();
    return FrmGetObjectPtr(frmP, FrmGetObjectIndex(frmP, objectId));
}

/* Gives an empty string when nothing is selected, so callers can use the result without a test. */
static const Char* ListSelectionText(UInt16 listId) {
    ListPtr lstP = GetObjectPtr(listId);
    Int16 selection = LstGetSelection(lstP);
    return selection == noListSelection ? "" : LstGetSelectionText(lstP, selection);
}

/* Keeps the scroll bar in step with the text of the name field. */
static void UpdateScrollBar(void) {
    UInt16 scrollPos;
    UInt16 textHeight;
    UInt16 fieldHeight;
    Int16 maxValue;

    FldGetScrollValues(GetObjectPtr(Field1007), &scrollPos, &textHeight, &fieldHeight);
    /* All values are in lines. Ten lines of text in a field of four give a maximum of 6, the
       topmost line at which the end of the text shows. If everything fits, the current position is
       the maximum and the bar cannot move further. */
    if (textHeight > fieldHeight)
        maxValue = textHeight - fieldHeight;
    else
        maxValue = scrollPos;
    /* The page size is one line less than the field, so one line stays in view when paging. */
    SclSetScrollBar(GetObjectPtr(ScrollBar1008), scrollPos, 0, maxValue, fieldHeight - 1);
}

static void ScrollField(Int16 lines) {
    FieldPtr fldP = GetObjectPtr(Field1007);

    /* The sign gives the direction, while FldScrollField takes an unsigned count, hence the
       negation. Zero scrolls nothing. */
    if (lines < 0)
        FldScrollField(fldP, -lines, winUp);
    else if (lines > 0)
        FldScrollField(fldP, lines, winDown);
    UpdateScrollBar();
}

static void SetFieldFont(FontID font) {
    FldSetFont(GetObjectPtr(Field1007), font);
    /* Another font changes the line height, and with it how many lines the field shows. */
    UpdateScrollBar();
}

static void ClearName(void) {
    FieldPtr fldP = GetObjectPtr(Field1007);

    FldDelete(fldP, 0, FldGetTextLength(fldP));
    UpdateScrollBar();
}

static void SayHello(void) {
    const Char* name = FldGetTextPtr(GetObjectPtr(Field1007));
    Char colour[ColourTextLength];

    /* The field gives NULL if it never held text and may give an empty string once it is cleared;
       both count as no name. */
    if (name == NULL || *name == '\0')
        name = "friend";
    StrCopy(colour, "Your colour: ");
    /* The limit in Palm OS is the size of the whole result with its terminator, not the number of
       characters added. The prefix takes 13 of the 32 bytes, which leaves 18 characters for the
       colour. */
    StrNCat(colour, ListSelectionText(List1012), ColourTextLength);
    if (CtlGetValue(GetObjectPtr(CheckBox1009)))
        SndPlaySystemSound(sndInfo);
    FrmCustomAlert(Alert1024, ListSelectionText(List1011), name, colour);
}

static void PickDate(void) {
    DateTimeType today;
    Int16 month;
    Int16 day;
    Int16 year;

    TimSecondsToDateTime(TimGetSeconds(), &today);
    month = today.month;
    day = today.day;
    year = today.year;
    /* Cancelling the dialog leaves the old label in place. */
    if (!SelectDay(selectDayByDay, &month, &day, &year, "Pick a Date"))
        return;
    DateToAscii((UInt8)month, (UInt8)day, (UInt16)year,
                (DateFormatType)PrefGetPreference(prefDateFormat), dateLabel);
    CtlSetLabel(GetObjectPtr(Selector1015), dateLabel);
}

static Boolean DoMenuCommand(UInt16 command) {
    MenuEraseStatus(0);
    switch (command) {
    case Item1018:
        SayHello();
        return true;
    case Item1019:
        ClearName();
        return true;
    case Item1021:
        SndPlaySystemSound(sndInfo);
        return true;
    case Item1022:
        FrmHelp(String1023);
        return true;
    default:
        return false;
    }
}

static Boolean DoControlSelect(UInt16 controlId) {
    switch (controlId) {
    case Button1005:
        SayHello();
        return true;
    case Selector1015:
        PickDate();
        return true;
    case Push1013:
        SetFieldFont(stdFont);
        return true;
    case Push1014:
        SetFieldFont(largeFont);
        return true;
    default:
        return false;
    }
}

static void MainFormInit(FormPtr frmP) {
    LstSetSelection(GetObjectPtr(List1011), 0);
    LstSetSelection(GetObjectPtr(List1012), 0);
    FrmSetControlGroupSelection(frmP, FontSizeGroup, Push1013);
}

static Boolean MainFormHandleEvent(EventPtr eventP) {
    FormPtr frmP;

    switch (eventP->eType) {
    case frmOpenEvent:
        frmP = FrmGetActiveForm();
        /* The selections are set before the form is drawn, so they show from the start. */
        MainFormInit(frmP);
        FrmDrawForm(frmP);
        FrmSetFocus(frmP, FrmGetObjectIndex(frmP, Field1007));
        UpdateScrollBar();
        return true;

    case ctlSelectEvent:
        return DoControlSelect(eventP->data.ctlSelect.controlID);

    case menuEvent:
        return DoMenuCommand(eventP->data.menu.itemID);

    case fldChangedEvent:
        UpdateScrollBar();
        return true;

    case sclRepeatEvent:
        /* The difference is the distance to scroll: from 2 to 5 gives 3 lines down, from 5 to 2
           gives -3, which is up. */
        ScrollField(eventP->data.sclRepeat.newValue - eventP->data.sclRepeat.value);
        /* Not handled, so that the scroll bar keeps repeating. */
        return false;

    default:
        return false;
    }
}

static Boolean AppHandleEvent(EventPtr eventP) {
    FormPtr frmP;

    if (eventP->eType != frmLoadEvent)
        return false;
    frmP = FrmInitForm(eventP->data.frmLoad.formID);
    /* FrmDispatchEvent sends events to the active form's handler, so both must be set before the
       frmOpenEvent that follows. */
    FrmSetActiveForm(frmP);
    if (eventP->data.frmLoad.formID == Form1004)
        FrmSetEventHandler(frmP, MainFormHandleEvent);
    return true;
}

static void AppEventLoop(void) {
    UInt16 error;
    EventType event;

    do {
        EvtGetEvent(&event, evtWaitForever);
        if (!SysHandleEvent(&event))
            if (!MenuHandleEvent(0, &event, &error))
                if (!AppHandleEvent(&event))
                    FrmDispatchEvent(&event);
    } while (event.eType != appStopEvent);
}

/* The label in Hello's own font is drawn only once the font is known to the system. */
static Err AppStart(void) {
    labelFontH = DmGetResource(fontRscType, Font1028);
    if (labelFontH == NULL)
        return dmErrResourceNotFound;
    /* The font stays locked because the system goes on using it through this pointer. */
    return FntDefineFont((FontID)Font1028ID, (FontPtr)MemHandleLock(labelFontH));
}

static void AppStop(void) {
    /* The forms go first, as they may still use the font released below. */
    FrmCloseAllForms();
    /* AppStop also runs after a failed AppStart, when there may be no font to release. */
    if (labelFontH != NULL) {
        MemHandleUnlock(labelFontH);
        DmReleaseResource(labelFontH);
    }
}

UInt32 PilotMain(UInt16 cmd, MemPtr cmdPBP, UInt16 launchFlags) {
    UInt32 romVersion;
    Err error;

    (void)cmdPBP;
    (void)launchFlags;
    /* For other launch codes, such as a system reset, the globals may not exist, so nothing may
       touch them before this return. */
    if (cmd != sysAppLaunchCmdNormalLaunch)
        return errNone;

    FtrGet(sysFtrCreator, sysFtrNumROMVersion, &romVersion);
    if (romVersion < MinRomVersion)
        return sysErrRomIncompatible;

    error = AppStart();
    if (error == errNone) {
        FrmGotoForm(Form1004);
        AppEventLoop();
    }
    AppStop();
    return error;
}
