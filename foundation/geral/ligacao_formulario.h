#pragma once
// What a form's description says beyond Qt's own properties, applied when
// the form is created.
//
// A form's fixed components come from its Designer file (<unit>.ui beside
// <unit>.cpp, compiled by uic).  The component model and the data binding
// are dynamic properties of the components there (stdset="0"; names and
// field texts marked notr="true"):
//   Tag           integer, the component model's Tag (read as it is)
//   Hint          a menu item's "short|long" hint: its status tip is the
//                 long part (menu.h); a control's tips are its own toolTip
//                 and statusTip
//   FocusControl  a label's focus control, by component name
//   DataSource    a data-aware control's or grid's data source, by name
//   DataField     a data-aware control's field (needs DataSource)
//   DataSet       a navigator's data set, by name
// Data sets and data sources are no widgets: the form's code creates them,
// named, before it sets up its description.  A name that is no component of
// the form, or a component that cannot take the property, raises
// std::logic_error naming the form, the component, the property and the
// name: a form never opens with a control left unbound.
class QWidget;

// Resolves the properties above on every component of the form, puts the
// description's "MainMenu1" into the menu-bar slot of the form's layout and
// checks the fields of the data sets already open (ConferirCamposLigados).
// Running it again changes nothing.  PrepararFormulario runs it first; a
// form without that set-up runs it after its description.
void LigarPropriedades(QWidget& formulario);

// Every control bound by DataField whose data set is open has that field;
// raises std::logic_error otherwise.  PrepararFormulario runs it again once
// it has opened the form's data sets.
void ConferirCamposLigados(const QWidget& formulario);
