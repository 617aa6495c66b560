#pragma once
// The frame the production text reports share: a 132-column page of the
// direct text mode (font 8), the common page heading with its thin rule,
// the layout file named by the form, and the new page past line 60.
#include <QString>
#include <functional>

class TForm;
class tRelSof1;

inline constexpr int kColunasProducao = 132;
inline constexpr int kUltimaLinhaProducao = 60;

// "\ini\<form name>.ini" under the program folder.
QString ArquivoRelatorioProducao(const TForm& f);
// The engine made for the form's layout, proc run and its preview shown.
void ExecutarRelatorioProducao(const TForm& f, tRelSof1*& atual, const std::function<void()>& proc);
// The start of a run without a data set: text mode, line and page 1.
void IniciarRelatorioProducao(tRelSof1& r);
// Title and date, company and branch, caption and page, 132 "-".
void CabecalhoRelatorioProducao(tRelSof1& r, const QString& titulo);
// A rule of 132 times c on the next line.
void RegraProducao(tRelSof1& r, QChar c);
// The line after the engine's current one; the engine moves there (and
// the drawn outputs down) when something is printed on it.
int ProximaLinhaProducao(const tRelSof1& r);
// n lines down, the lines between left blank.
void PularLinhasProducao(tRelSof1& r, int n);
// Past the last line of the page: a new page with its heading (cabecalho).
void QuebrarPaginaProducao(tRelSof1& r, const std::function<void()>& cabecalho);
