#pragma once
// Shared pieces of the layout code: class tests by exact class name and the
// "logical" parent of a control (a scroll box stands for its contents
// widget, as the designer sees it).
#include <QString>
#include <initializer_list>

class QWidget;

// The control's class is exactly one of the names given.
bool ClasseEntre(const QWidget* w, std::initializer_list<const char*> nomes);
bool EhRotulo(const QWidget* w);                       // tNovoLabel or plain label
bool EhPainel(const QWidget* w);                       // exactly a plain panel (QFrame)
bool EhCaixaRolagem(const QWidget* w);                 // exactly a scroll box
bool EhFolha(const QWidget* w);                        // a page of a page control
// The parent the designer sees: the scroll box for its contents widget.
QWidget* PaiLogico(const QWidget* w);
// Where children of a logical parent really live.
QWidget* AreaFilhos(QWidget* paiLogico);
// Moves the control under the logical parent, keeping its geometry.
void MudarPai(QWidget& w, QWidget& paiLogico);
// The controls placed directly on a logical parent.
QList<QWidget*> FilhosLogicos(QWidget* paiLogico);
// The named widget of the form (the form itself for its own name, any case).
QWidget* WidgetDoFormulario(QWidget& form, const QString& nome);
