#include "purchasing/quotation/arquivo_cot.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/numeros.h"
#include "purchasing/quotation/cotacao.h"
#include "purchasing/quotation/movcot.h"

namespace {
constexpr QChar kFimCampoCot = QChar(0x0F);
const QString kSecaoFornecedoresCot = QStringLiteral("Fornecedores");
const QString kSecaoItensCot = QStringLiteral("Cotacao");

QStringList CamposFornecedoresCot() {
  return {QStringLiteral("Sel"), QStringLiteral("Cod"), QStringLiteral("For"), QStringLiteral("Con"),
          QStringLiteral("Fon"), QStringLiteral("email"), QStringLiteral("CodFor"), QStringLiteral("PerDes")};
}

// The stored fields of the grid in the grid's own order: the totals of the
// first six slots are calculated and stay out.
QStringList CamposItensCot() {
  QStringList c{QStringLiteral("Sel"), QStringLiteral("Mat"), QStringLiteral("codtam"), QStringLiteral("codpad"),
                QStringLiteral("uni"), QStringLiteral("qua"), QStringLiteral("QuaEst"), QStringLiteral("QuaCot")};
  for (int n = 1; n <= 6; ++n) c << QStringLiteral("ValUni") + QString::number(n);
  for (int n = 7; n <= kSlotsCotacao; ++n) c << QStringLiteral("ValUni") + QString::number(n) << QStringLiteral("ValTot") + QString::number(n);
  c << QStringLiteral("ValSugReq") << QStringLiteral("ValUltCom") << QStringLiteral("Obs") << QStringLiteral("CodMer")
    << QStringLiteral("CodCenCus") << QStringLiteral("Dat") << QStringLiteral("Cod") << QStringLiteral("DesIte")
    << QStringLiteral("CodIteCot");
  return c;
}

bool NumericoCot(const TField& f) { return f.DataType() == TFieldType::ftNumeric || f.DataType() == TFieldType::ftFloat; }

// A value as the line carries it.  A line break or the field end inside a
// memo would cut the row: they become blanks.
QString ValorCampoCot(const TField& f) {
  if (f.DataType() == TFieldType::ftBoolean) return f.AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
  if (f.IsNull()) return {};
  if (NumericoCot(f)) return f.AsCurrency().TextoSimples().replace(u'.', SeparadorDecimal);
  if (f.DataType() == TFieldType::ftDate) return f.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
  QString t = f.AsString();
  t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (QChar c : {QChar(u'\r'), QChar(u'\n'), kFimCampoCot}) t.replace(c, u' ');
  return t;
}

void EscreverTabelaCot(QString& saida, TabelaMemoria& t, const QStringList& campos, bool soEscolhidos) {
  saida += QStringLiteral("0=");
  for (const QString& c : campos) saida += c + kFimCampoCot;
  saida += QStringLiteral("\r\n");
  int linha = 0;
  for (t.First(); !t.Eof(); t.Next()) {
    if (soEscolhidos && !t.FieldByName(QStringLiteral("Sel"))->AsBoolean()) continue;
    saida += QString::number(++linha) + u'=';
    for (const QString& c : campos) saida += ValorCampoCot(*t.FieldByName(c)) + kFimCampoCot;
    saida += QStringLiteral("\r\n");
  }
  t.First();
}

void AtribuirCampoCot(TField& f, const QString& valor) {
  if (valor.isEmpty()) {
    f.Clear();
  } else if (NumericoCot(f)) {
    f.SetAsCurrency(ConverterMoeda(valor));
  } else if (f.DataType() == TFieldType::ftInteger) {
    f.SetAsInteger(ConverterInteiro(valor));
  } else if (f.DataType() == TFieldType::ftDate) {
    f.SetAsDate(QDate::fromString(valor, QStringLiteral("dd/MM/yyyy")));
  } else {
    f.SetAsString(valor);
  }
}

// One row from the names of line "0" and the values of line k.  The mark
// "Sel" takes its own value with it: marks are never restored, and a text
// that reads "True" elsewhere stays the text it is.
void LerLinhaCot(TabelaMemoria& t, const QStringList& nomes, const QStringList& valores) {
  t.Append();
  t.FieldByName(QStringLiteral("Sel"))->SetAsBoolean(false);
  for (int i = 0; i < nomes.size(); ++i) {
    const QString& nome = nomes.at(i);
    if (nome.isEmpty() || nome.compare(QStringLiteral("Sel"), Qt::CaseInsensitive) == 0) continue;
    TField* f = t.FindField(nome);
    if (!f || f->Calculated()) continue;
    const bool somenteLeitura = f->ReadOnly;
    f->ReadOnly = false;
    AtribuirCampoCot(*f, valores.value(i));
    f->ReadOnly = somenteLeitura;
  }
  t.Post();
}

void LerTabelaCot(const TIni& ini, const QString& secao, TabelaMemoria& t) {
  const QStringList chaves = ini.ReadSection(secao);
  if (chaves.size() <= 1) return;
  const QStringList nomes = ini.ReadString(secao, QStringLiteral("0")).split(kFimCampoCot);
  for (int k = 1; k < chaves.size(); ++k)
    LerLinhaCot(t, nomes, ini.ReadString(secao, QString::number(k)).split(kFimCampoCot));
}
}  // namespace

QByteArray TextoArquivoCot(Cotacao& cotacao, bool soEscolhidos) {
  QString texto = QStringLiteral("[Fornecedores]\r\n");
  EscreverTabelaCot(texto, *cotacao.tFor, CamposFornecedoresCot(), false);
  texto += QStringLiteral("[Cotacao]\r\n");
  EscreverTabelaCot(texto, *cotacao.tCot, CamposItensCot(), soEscolhidos);
  return Cp1252::CodificarSubstituindo(texto);
}

bool GravarArquivoCot(Cotacao& cotacao, const QString& caminho, bool soEscolhidos, QString* erro) {
  const QString arquivo = ResolverCaminho(caminho);
  const QByteArray dados = TextoArquivoCot(cotacao, soEscolhidos);
  QDir().mkpath(QFileInfo(arquivo).absolutePath());
  QSaveFile saida(arquivo);
  if (saida.open(QIODevice::WriteOnly) && saida.write(dados) == dados.size() && saida.commit()) return true;
  if (erro) *erro = QStringLiteral("Não foi possível gravar ") + arquivo + QStringLiteral(": ") + saida.errorString();
  return false;
}

bool GravarArquivoCot(TMovCot& form, const QString& caminho, QString* erro, bool soEscolhidos) {
  return GravarArquivoCot(*form.cotacao, caminho, soEscolhidos, erro);
}

bool LerArquivoCot(Cotacao& cotacao, const QString& caminho, QString* erro) {
  const QString arquivo = ResolverCaminho(caminho);
  if (!QFileInfo(arquivo).isFile()) {
    if (erro) *erro = QStringLiteral("Arquivo não encontrado: ") + arquivo;
    return false;
  }
  TIni ini(arquivo);
  cotacao.tCot->Esvaziar();
  cotacao.tFor->Esvaziar();
  try {
    LerTabelaCot(ini, kSecaoFornecedoresCot, *cotacao.tFor);
    LerTabelaCot(ini, kSecaoItensCot, *cotacao.tCot);
  } catch (const std::exception& e) {
    for (TabelaMemoria* t : {cotacao.tCot, cotacao.tFor})
      if (t->Editando()) t->Cancel();
    if (erro) *erro = QString::fromUtf8(e.what());
    return false;
  }
  cotacao.tFor->First();
  cotacao.MarcarTodos();
  cotacao.Recalcular();
  return true;
}

QString NomeArquivoCotBotao(const QString& centroCusto, const QDateTime& agora) {
  QString momento = agora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  momento.replace(u':', u'_').replace(u'/', u'_').replace(u' ', u'_');
  QString nome = (centroCusto + u'_' + momento).trimmed();
  if (const qsizetype i = nome.indexOf(u'-'); i >= 0) nome.remove(i, 1);
  if (const qsizetype i = nome.indexOf(u'/'); i >= 0) nome.remove(i, 1);
  nome = RemoverAcentos(nome);
  // The cost centre's name is the user's text: it never leaves the folder.
  for (QChar c : {QChar(u'/'), QChar(u'\\'), QChar(u':'), QChar(u'*'), QChar(u'?'), QChar(u'"'), QChar(u'<'), QChar(u'>'),
                  QChar(u'|')})
    nome.replace(c, u'_');
  return QStringLiteral("\\Cota\\Cot_") + nome + QStringLiteral(".Cot");
}

QString PrimeiroArgumentoCotacao(const QStringList& argumentos) {
  for (int i = 1; i < argumentos.size(); ++i) {
    const QString& a = argumentos.at(i);
    if (a == QLatin1String("--pasta")) {
      ++i;
      continue;
    }
    if (a.compare(QLatin1String("/L"), Qt::CaseInsensitive) == 0 || a.startsWith(QLatin1String("--"))) continue;
    return a;
  }
  return {};
}

bool UsuarioLimitadoTetoCotacao() { return VerificarAcesso(QStringLiteral("MovCot.ValTetPerCot"), false); }
