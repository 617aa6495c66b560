#include "reports/engine/conf_campos.h"

#include <QDateTime>
#include <QFile>

#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/texto/numeros.h"
#include "reports/engine/objetos.h"
#include "reports/engine/valor_layout.h"

namespace {

const QString kAusente = QStringLiteral("#");

QString Secao(const QString& campo) { return campo + QStringLiteral(".Layout"); }

// "1", or "True" in any case.
bool Ligado(const QString& v) { return v == QLatin1String("1") || v.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0; }

enum class Comparacao { Texto, Numero, DataHora, Nenhuma };

Comparacao ComparacaoDoTipo(TFieldType t) {
  switch (t) {
    case TFieldType::ftString:
    case TFieldType::ftMemo: return Comparacao::Texto;
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftAutoInc:
    case TFieldType::ftFloat:
    case TFieldType::ftNumeric: return Comparacao::Numero;
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime: return Comparacao::DataHora;
    default: return Comparacao::Nenhuma;
  }
}

// A date-time as the days since 30/12/1899 (the fraction the time), held
// in single precision as the settings always compared them.
float DiasDataHora(const QString& texto) {
  QDateTime dh;
  QDate d;
  QTime h;
  const QDate base(1899, 12, 30);
  if (LerData(texto, d)) return static_cast<float>(base.daysTo(d));
  if (LerDataHora(texto, dh))
    return static_cast<float>(base.daysTo(dh.date()) + dh.time().msecsSinceStartOfDay() / 86400000.0);
  if (LerHora(texto, h)) return static_cast<float>(h.msecsSinceStartOfDay() / 86400000.0);
  throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(texto));
}

// -1, 0 or 1 as a is below, equal to or above b.
template <class T>
int Ordem(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

bool Vale(int operador, int ordem) {
  switch (operador) {
    case 0: return ordem > 0;    // maior que
    case 1: return ordem >= 0;   // maior ou igual a
    case 2: return ordem == 0;   // igual a
    case 3: return ordem <= 0;   // menor ou igual a
    case 4: return ordem < 0;    // menor que
    case 5: return ordem != 0;   // diferente de
    default: return false;
  }
}

bool Condicao(int operador, const QString& texto, const QString& valor, Comparacao c) {
  switch (c) {
    case Comparacao::Texto: return Vale(operador, Ordem(QString::compare(texto, valor, Qt::CaseSensitive), 0));
    case Comparacao::Numero:
      return Vale(operador, Ordem(static_cast<float>(ConverterReal(texto)), static_cast<float>(ConverterReal(valor))));
    case Comparacao::DataHora: return Vale(operador, Ordem(DiasDataHora(texto), DiasDataHora(valor)));
    default: return false;
  }
}

}  // namespace

void TmovConTexRel::AbreIni(TIni& layout, int tamanhoFonte, int colunas, bool configurarLayout) {
  layout_ = &layout;
  configurarLayout_ = configurarLayout;
  guardados_.clear();
  salvaTamAual.clear();
  atual_ = {};
  Campos = layout.ReadSection(QStringLiteral("Campos"));
  CampoSelecionado = Campos.isEmpty() ? QString() : Campos.first();
  vExiArqCon = QFile::exists(ResolverCaminho(layout.Arquivo()));
  if (configurarLayout && !vExiArqCon)
    layout.WriteString(QStringLiteral("Informacoes"), QStringLiteral("Colunas"), QString::number(colunas));
  TamRel = InteiroLayout(
      layout.ReadString(QStringLiteral("Informacoes"), QStringLiteral("Colunas"), QString::number(colunas)), colunas);
  TamFontePadrao = tamanhoFonte;
  RecarregarCampos();
}

ConfiguracaoCampoTexto TmovConTexRel::Ler(const QString& campo) const {
  const QString s = Secao(campo);
  auto ler = [&](const char* chave, const QString& padrao) { return layout_->ReadString(s, QLatin1String(chave), padrao); };
  ConfiguracaoCampoTexto c;
  c.fontName = ler("Font.Name", QStringLiteral("Courier New"));
  c.fontSize = InteiroLayout(ler("Font.Size", QString::number(TamFontePadrao)), TamFontePadrao);
  c.fontColor = InteiroLayout(ler("Font.Color", QStringLiteral("0")), 0);
  c.bold = Ligado(ler("Font.Style.Bold", {}));
  c.italic = Ligado(ler("Font.Style.Italic", {}));
  c.underline = Ligado(ler("Font.Style.Underline", {}));
  c.strikeout = Ligado(ler("Font.Style.StrikeOut", {}));
  c.background = InteiroLayout(ler("Background", QStringLiteral("16777215")), 16777215);
  c.usaForCon = Ligado(ler("UsaForCon", {}));
  c.tamCam = ler("TamanhoAtual", QStringLiteral("15"));
  c.posCol = ler("PosicaoColuna", {});
  const QString visivel = ler("visivel", QStringLiteral("1"));
  c.rg1Visible = visivel != QLatin1String("2");
  c.rg1ItemIndex = visivel == QLatin1String("0") ? 0 : 1;
  return c;
}

void TmovConTexRel::LerCon(const QString& campo) {
  if (!layout_) return;
  CampoSelecionado = campo;
  const QString chave = campo.toUpper();
  auto it = guardados_.find(chave);
  if (it == guardados_.end()) {
    ConfiguracaoCampoTexto c = Ler(campo);
    // The line height is one for the report: the value on show stays until
    // the file or the default gives one.
    c.altLin = atual_.altLin;
    if (c.altLin.isEmpty())
      c.altLin = layout_->ReadString(QStringLiteral("AlturaLinha.Layout"), QStringLiteral("AlturaLinha"));
    if (c.altLin.isEmpty()) c.altLin = TamFontePadrao == 12 ? QStringLiteral("26") : QStringLiteral("15");
    it = guardados_.insert(chave, c);
  }
  atual_ = *it;
  AplicarAoExemplo(atual_.fontName, atual_.fontSize, atual_.fontColor, atual_.bold, atual_.italic, atual_.underline,
                   atual_.strikeout, atual_.background);
}

void TmovConTexRel::AplicarAoExemplo(const QString& nome, int tamanho, int cor, bool negrito, bool italico,
                                     bool sublinhado, bool riscado, int fundo) {
  QFont f(nome);
  if (tamanho > 0) f.setPointSize(tamanho);
  f.setBold(negrito);
  f.setItalic(italico);
  f.setUnderline(sublinhado);
  f.setStrikeOut(riscado);
  fonteExemplo_ = f;
  corFonteExemplo_ = CorDoWindows(cor);
  corFundoExemplo_ = CorDoWindows(fundo);
}

void TmovConTexRel::ConForCon(const QString& campo, const QString& texto, TFieldType tipo) {
  if (!layout_) return;
  const QString s = Secao(campo);
  const Comparacao comparacao = ComparacaoDoTipo(tipo);
  for (int n = 1; n <= 9; ++n) {
    const QString p = QStringLiteral("ForCon%1.").arg(n);
    auto ler = [&](const char* chave, const QString& padrao) {
      return layout_->ReadString(s, p + QLatin1String(chave), padrao);
    };
    const QString operador = ler("Condicao", {});
    if (operador.isEmpty()) continue;
    if (!Condicao(InteiroLayout(operador, -1), texto, ler("ValCondicao", QStringLiteral("0")), comparacao)) continue;
    AplicarAoExemplo(ler("Font.Name", QStringLiteral("Courier New")),
                     InteiroLayout(ler("Font.Size", QString::number(TamFontePadrao)), TamFontePadrao),
                     InteiroLayout(ler("Font.Color", QStringLiteral("0")), 0), Ligado(ler("Font.Style.Bold", {})),
                     Ligado(ler("Font.Style.Italic", {})), Ligado(ler("Font.Style.Underline", {})),
                     Ligado(ler("Font.Style.StrikeOut", {})),
                     InteiroLayout(ler("Background", QStringLiteral("16777215")), 16777215));
    return;
  }
}

bool TmovConTexRel::IniExisteChave(const QString& secao, const QString& chave) const {
  return layout_ && layout_->ReadString(secao, chave, kAusente) != kAusente;
}

void TmovConTexRel::aplicarTamCamPosCol(const QString& campo, int tamanho, int coluna, int alturaLinha) {
  if (!layout_ || !configurarLayout_ || IniExisteChave(Secao(campo), QStringLiteral("TamanhoAtual"))) return;
  layout_->WriteString(Secao(campo), QStringLiteral("TamanhoAtual"), QString::number(tamanho));
  layout_->WriteString(Secao(campo), QStringLiteral("PosicaoColuna"), QString::number(coluna));
  layout_->WriteString(QStringLiteral("AlturaLinha.Layout"), QStringLiteral("AlturaLinha"), QString::number(alturaLinha));
  salvaTamAual << campo + u'=' + QString::number(tamanho);
  // The field was loaded before it printed: the window shows what was
  // stored now, not the defaults it had then.
  if (auto it = guardados_.find(campo.toUpper()); it != guardados_.end()) {
    it->tamCam = QString::number(tamanho);
    it->posCol = QString::number(coluna);
  }
}
