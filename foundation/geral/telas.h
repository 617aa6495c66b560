#pragma once
// Screen layouts: \ini\telas.ini, one section per form.
//   "<form>.layout"               control = Left,Top,Width,Height[,Parent]
//   "<form>.layout.Pastas"        tab number = caption of an extra tab sheet
//   "<form>.layout.tabelas"       detail table = index fields linking it
//   "<form>.layout.PrimeiroCampo" NomeCampo = the navigator's first field
// Left/Top above 60000 stand for the number minus 65535 (old files kept
// negative positions as unsigned 16-bit numbers).
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;
class QObject;

struct PosicaoTela {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  QString Parent;            // empty: no parent given
};

// The layout value of a control, read by the rules above; nullopt when the
// form's layout section has no usable entry for it.
std::optional<PosicaoTela> LerPosicaoTela(const QString& formulario, const QString& controle);
// Reads one layout value text ("10,20,30,40,sbDad"); nullopt when it has
// fewer than four numbers.
std::optional<PosicaoTela> InterpretarPosicao(const QString& valor);
// The value text (no parent part when Parent is empty).
QString FormatarPosicao(const PosicaoTela& p);

// Keys (in file order) and values of a form's extra section (".Pastas",
// ".tabelas", ".PrimeiroCampo").
QStringList ChavesSecaoTela(const QString& formulario, const QString& sufixo);
QString LerValorTela(const QString& formulario, const QString& sufixo, const QString& chave);

// Saves the control's position (no parent part) and, recursively, those of
// the controls inside it (with their parent's name; positions on a scroll
// box without the scrolling).  A child that fails is skipped.
void GravarLayoutTela(QWidget& form, QWidget& controle);
