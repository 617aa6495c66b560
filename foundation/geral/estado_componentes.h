#pragma once
// The state a form keeps per user for its components whose Tag is 1, one
// text per component (saved under its name when the form closes, put back
// when it is set up again):
//   edit                  its text (a search field tEditFind: its Descricao
//                         when it is an interval, else its Text)
//   check box, radio button, menu item   "1" checked, "0" not
//   combo box             the item index when it is a drop-down list, else the text
//   radio group           the item index
//   page control          the index of the active page
//   up-down (spin box)    its position
//   list box              its items in order, joined by the character 7
//   check list box        "item=1" or "item=0" per item, joined by the character 7
//   order chooser tOrder  its "field|caption" items joined by the character 7,
//                         a TAB, then "1" or "0" per item for its check mark
// Restoring: an edit takes the text trimmed (a saved text with blanks at
// either end is reported, so that the caller drops the key) and only when
// not empty; a date-masked edit only a text of 10 characters.  Without a
// saved value a radio group and an up-down keep their designed value, and a
// page control goes to the first page.  A list box (or tOrder) is reordered only
// when the saved items are the same set as its present ones.
#include <QString>
#include <optional>

class QObject;

// False when the component is of no kind that keeps a state.
bool EstadoComponente(const QObject* componente, QString& valor);

enum class EstadoRestaurado {
  Nada,          // no kind that keeps a state, or nothing to put back
  Restaurado,
  Aparado,       // an edit took the saved text trimmed: drop the saved key
  ItemMarcado,   // a menu item came back checked
};
EstadoRestaurado RestaurarEstadoComponente(QObject* componente, const std::optional<QString>& salvo);
