#pragma once
// The main window's menu bar: File (New, Open…, Open Recent, Lessons, Save,
// Save As…, Export, Quit), View (each pane's own items, as its chart menu
// has them) and Help (Lesson Notes, About Quenzel). Mnemonics are unique
// within each menu and stay clear of the window's own Alt keys (Alt+1 to
// Alt+3 and the labels' letters W, D and Z).

class TTestForm;

// Builds the bar on Form; the submenus that show state fill when they open.
void BuildMainMenu(TTestForm& Form);
