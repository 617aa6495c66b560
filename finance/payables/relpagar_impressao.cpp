// "&Imprime" of the payables list: its rows as they stand in the grid
// (order, marks, values) in a 133-column text through the layout
// \ini\RelPag.ini, in the plain layout or, with "Imprime texto2", in the
// per-field one whose every item carries a field name the layout can move,
// resize or hide.  Group totals, closing totals and the monthly summary
// follow the rows.  While the rows print, the button (then "Cancelar") is
// the only control that takes input: a press stops the run at the next row.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "business/sql_meu.h"
#include "finance/payables/relpagar.h"
#include "finance/receivables/relrec_cancelamento.h"
#include "foundation/datas/calendario.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {
constexpr int kLarguraImpRelPagar = 133;
constexpr int kContratoImpRelPagar = 102;

QString ValorImpRelPagar(const Decimal& v, int largura) {
  return FormatoN(static_cast<long double>(v.ParaDouble()), largura);
}

// A grid date (dd/mm/yyyy) as dd/mm/yy.
QString DataCurtaImpRelPagar(const QString& celula) {
  const QDate d = QDate::fromString(celula, QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : celula;
}

}  // namespace

// Sums of the printed rows: the closing ones and those of the current group.
struct SomasImpRelPagar {
  Decimal valor, juros, total, abatido;
  int contas = 0;
  Decimal grupoValor, grupoJuros, grupoTotal;
};

// Writes each item plainly, or under its field name for the per-field layout.
class ImpressaoRelPagar {
public:
  ImpressaoRelPagar(tRelSof1& r, bool porCampo) : r(r), porCampo(porCampo) {}
  void Item(int coluna, int linha, const QString& texto, const char* campo, int largura = 0) {
    if (porCampo)
      r.ImprimeTexto2(coluna, linha, texto, QString::fromLatin1(campo), TFieldType::ftString,
                      largura > 0 ? largura : static_cast<int>(texto.size()), true);
    else
      r.ImprimeTexto(coluna, linha, texto);
  }
  int Proxima() const { return r.texto.LinhaAtualTexto + 1; }
  tRelSof1& r;
  const bool porCampo;
};

void TRelPagar::bImpClick() {
  // Pressed again while a run walks its rows: the run stops, nothing new starts.
  if (Imprimindo) {
    CancelarImpressao = true;
    return;
  }
  SoMarcadas = false;
  bool marcadas = false;
  for (int i = 0; i < Linhas() && !marcadas; ++i) marcadas = Marcada(i);
  if (marcadas) {
    const int r = ExibirMensagemBotoes(QStringLiteral("Imprimindo ") + windowTitle(),
                                       QStringLiteral("Existem contas selecionadas, você deseja imprimir:"), 2, {6, 7, 2},
                                       {QStringLiteral("Todas"), QStringLiteral("Selecionadas"),
                                        QStringLiteral("Não quer imprimir")});
    if (r != 6 && r != 7) return;   // "Não quer imprimir", Esc or closing
    SoMarcadas = r == 7;
  }
  const bool porCampo = cbImpTex2->isChecked();
  ExecutarRelatorioTexto(RelSof1, PastaSistema + QStringLiteral("\\ini\\RelPag.ini"),
                         [this, porCampo] { Imprimir(porCampo); });
}

void TRelPagar::CabecalhoImpressao(ImpressaoRelPagar& s, const QString& titulo, bool filtros) {
  tRelSof1& r = s.r;
  int linha = r.texto.LinhaAtualTexto;
  const QDateTime agora = Relogio::Agora();
  s.Item(1, linha, QCoreApplication::applicationName(), "titulo");
  s.Item(112, linha,
         QStringLiteral("Data: ") + agora.toString(QStringLiteral("dd/MM/yyyy")) + agora.toString(QStringLiteral(" HH:mm")),
         "data");
  s.Item(1, ++linha, RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial, "razaoFilial");
  s.Item(1, ++linha, titulo, "caption");
  s.Item(127, linha, QStringLiteral("Pág: ") + QString::number(r.texto.PaginaTexto).rightJustified(2, u'0'), "pag");
  if (!filtros) return;
  s.Item(1, ++linha, QString(kLarguraImpRelPagar, s.porCampo ? u'-' : u'='), "1repete---", kLarguraImpRelPagar);
  s.Item(1, ++linha,
         rbTod->isChecked()   ? QStringLiteral("Contas Pagas e A Pagar")
         : rbPag->isChecked() ? QStringLiteral("Contas Pagas")
                              : QStringLiteral("Contas A Pagar"),
         "SituacaoCab");
  const auto faixa = [&](QLineEdit* ini, QLineEdit* fim, const char* simples, const char* porCampo, const char* campo) {
    if (ValidarData(ini->text()))
      s.Item(1, ++linha, QString::fromUtf8(s.porCampo ? porCampo : simples) + ini->text() + QStringLiteral(" a ") + fim->text(),
             campo);
  };
  const auto texto = [&](QLineEdit* e, const char* simples, const char* porCampo, const char* campo) {
    if (e->text().trimmed().isEmpty() || (s.porCampo && !porCampo)) return;
    s.Item(1, ++linha, QString::fromUtf8(s.porCampo ? porCampo : simples) + e->text().trimmed(), campo);
  };
  faixa(eDatIniPgt, eDatFinPgt, "Pagamento...: ", "Pagamento.: ", "DatPagCab");
  faixa(eDatIniVct, eDatFinVct, "Vencimento..: ", "Vencimento.: ", "DatVenCab");
  faixa(eDatIniEmi, eDatFinEmi, "Emissão.....: ", "Emissão...: ", "DatEmiCab");
  faixa(eDatIniLan, eDatFinLan, "Lançamento..: ", "Lançamento: ", "DatLanCab");
  faixa(eDatIniLanPag, eDatFinLanPag, "Data Baixa..: ", "Data Baixa: ", "DatBaiCab");
  texto(eCodFor, "Fornecedor..: ", "Fornecedor: ", "FornecedCab");
  texto(eCodCat, "Categoria...: ", "Categoria.: ", "CatCab");
  texto(eCodCenCus, "Centro Custo: ", nullptr, "");
  texto(eCodPlaCon, "Plano Contas: ", nullptr, "");
  texto(eObs, "Observacao..: ", "Observacao: ", "ObservacaoCab");
  s.Item(1, ++linha, QString(kLarguraImpRelPagar, u'='), "4repete---", kLarguraImpRelPagar);
  ++linha;
  if (!s.porCampo) {
    r.ImprimeTexto(1, linha,
                   QStringLiteral("Cod.     Fornecedor       Documento ValorOriginal Emis     Vcto     Categoria    "
                                  "Observação          Pag Pgto      VlrJuro ValorTotal"));
  } else {
    const struct {
      int coluna;
      const char* texto;
      const char* campo;
    } titulos[] = {{1, "Cód.", "CodFor"},        {7, "Fornecedor", "Fornecedor"},   {27, "Documento", "Documento"},
                   {37, "VlrOriginal", "VlrOriginal"}, {51, "Emissão", "Emissao"}, {60, "Vcto", "Vencimento"},
                   {69, "Categori", "Categoria"}, {82, "Observação", "observacao"}, {101, "Paga", "Paga"},
                   {105, "Pagamento", "Pagamento"}, {115, "VlrJuro", "VlrJuro"},   {123, "VlrTotal", "VlrTotal"}};
    for (const auto& t : titulos) s.Item(t.coluna, linha, QString::fromUtf8(t.texto), t.campo);
  }
  s.Item(1, ++linha, QString(kLarguraImpRelPagar, u'-'), "5repete---", kLarguraImpRelPagar);
}

void TRelPagar::Imprimir(bool porCampo) {
  if (!RelSof1) return;
  tRelSof1& r = *RelSof1;
  Imprimindo = true;
  CancelarImpressao = false;
  origensImpressao_.clear();
  bImp->setText(QStringLiteral("Cancelar"));
  IniciarRelatorioTexto(r, 8, 0, nullptr);
  ImpressaoRelPagar s(r, porCampo);
  CabecalhoImpressao(s, windowTitle(), true);
  SomasImpRelPagar somas;
  const int ordem = cbOrd->currentIndex();
  const int grupo = cbLisTot->isChecked() && ordem == 0 ? cVct : cbLisTot->isChecked() && ordem == 1 ? cFor : -1;
  EsperaCancelamentoRelRec espera(bImp);
  for (int i = 0; i < Linhas(); ++i) {
    if (CancelarImpressao) {
      r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 2, QStringLiteral("Relatório Cancelado"));
      r.EjectTexto();
      break;
    }
    if (SoMarcadas && !Marcada(i)) continue;
    ImprimirLinha(s, i, somas);
    if (grupo >= 0 && (Linhas() == 1 || i + 1 >= Linhas() ||
                       Texto(i + 1, grupo).compare(Texto(i, grupo), Qt::CaseInsensitive) != 0)) {
      const int l = s.Proxima();
      s.Item(25, l, QStringLiteral("Total: "), "TotLisTot");
      s.Item(porCampo ? 35 : 37, l, ValorImpRelPagar(somas.grupoValor, porCampo ? 11 : 13), "TotValOriLisTot");
      s.Item(113, l, ValorImpRelPagar(somas.grupoJuros, 8), "TotValJurLisTot");
      s.Item(121, l, ValorImpRelPagar(somas.grupoTotal, porCampo ? 11 : 13), "TotValTotLisTot");
      r.ImprimeTexto(1, l + 1, QString());
      somas.grupoValor = somas.grupoJuros = somas.grupoTotal = Decimal();
    }
    const bool cheia = porCampo ? r.texto.LinhaAtualTexto > r.texto.numLinhaPorPagina : r.texto.EjetarPagina;
    if (cheia && i + 1 < Linhas()) {
      r.EjectTexto();
      CabecalhoImpressao(s, windowTitle(), true);
    }
    espera.Atender();
  }
  if (!CancelarImpressao) {
    ImprimirTotais(s, somas);
    if (Final) ImprimirResumoMensal(s);
  }
  r.finalizar(true);
  Imprimindo = false;
  bImp->setText(QStringLiteral("&Imprime"));
}

void TRelPagar::ImprimirLinha(ImpressaoRelPagar& s, int i, SomasImpRelPagar& somas) {
  const bool porCampo = s.porCampo;
  const int l = s.Proxima();
  const bool contrato = TipoOrigemImpressao(Texto(i, cCod).toInt()) == kContratoImpRelPagar;
  const Decimal valor = ConverterMoeda(Texto(i, cVal)), juros = ConverterMoeda(Texto(i, cValJur)),
                total = ConverterMoeda(Texto(i, cValTot));
  if (porCampo)
    s.Item(1, l, Texto(i, cCodFor).left(5), "CodFor", 5);
  else
    s.Item(1, l, Texto(i, cCod), "CodFor");
  s.Item(porCampo ? 7 : 10, l, Texto(i, cFor).left(porCampo ? 19 : 16), "Fornecedor", 19);
  s.Item(27, l, porCampo ? Texto(i, cDoc).left(10) : Texto(i, cDoc), "Documento", 10);
  s.Item(porCampo ? 35 : 37, l, ValorImpRelPagar(valor, porCampo ? 11 : 13), "VlrOriginal", porCampo ? 11 : 13);
  s.Item(51, l, DataCurtaImpRelPagar(Texto(i, cDatEmi)), "Emissao");
  s.Item(60, l, DataCurtaImpRelPagar(Texto(i, cVct)), "Vencimento");
  s.Item(69, l, Texto(i, cCat).left(contrato ? 7 : 12), "Categoria");
  if (contrato)
    s.Item(77, l, Texto(i, cLot).left(19), "Observacao");
  else
    s.Item(82, l, Texto(i, cObs).left(17), "Observacao");
  const QString paga = Texto(i, cPag);
  s.Item(porCampo ? 101 : 102, l, paga, "Paga", 4);
  const QString pagamento = Texto(i, cPgt);
  if (!pagamento.isEmpty()) {
    if (porCampo)
      s.Item(105, l, pagamento, "Pagamento", 10);
    else
      s.Item(s.r.texto.ColunaSeguinteTexto + 1, l, DataCurtaImpRelPagar(pagamento), "Pagamento");
  }
  s.Item(porCampo ? 113 : 115, l, ValorImpRelPagar(juros, porCampo ? 8 : 6), "VlrJuro");
  s.Item(121, l, ValorImpRelPagar(total, porCampo ? 11 : 13), "VlrTotal");
  somas.grupoValor += valor;
  if (paga == QLatin1String("Adi")) {
    somas.abatido += valor;
    return;
  }
  somas.valor += valor;
  somas.juros += juros;
  somas.total += total;
  ++somas.contas;
  somas.grupoJuros += juros;
  somas.grupoTotal += total;
}

void TRelPagar::ImprimirTotais(ImpressaoRelPagar& s, const SomasImpRelPagar& somas) {
  const bool porCampo = s.porCampo;
  int l = s.Proxima();
  s.Item(1, l, QString(kLarguraImpRelPagar, u'-'), "Repete5", kLarguraImpRelPagar);
  s.Item(1, ++l, QStringLiteral("Total ..: ") + ValorImpRelPagar(somas.valor, 13), "TotTexFimRel");
  s.Item(30, l, (porCampo ? QStringLiteral("Juros....: ") : QStringLiteral("Juros ..: ")) + ValorImpRelPagar(somas.juros, 10),
         "SomTotJurFimRel");
  s.Item(58, l,
         (porCampo ? QStringLiteral("Total Geral....: ") : QStringLiteral("Total Geral ..: ")) +
             ValorImpRelPagar(somas.total, 13),
         "SomTotFimRel");
  if (somas.abatido != Decimal()) s.Item(1, ++l, QStringLiteral("Abatimentos: ") + ValorImpRelPagar(somas.abatido, 13), "VlrAba");
  if (!porCampo) s.r.ImprimeTexto(1, ++l, QStringLiteral("Número de Contas: ") + QString::number(somas.contas).rightJustified(13));
  s.Item(1, ++l, QString(kLarguraImpRelPagar, u'='), "Repete6", kLarguraImpRelPagar);
}

// Every row of the grid, marked or not, in grid order: consecutive rows of
// the same due month make one line.
void TRelPagar::ImprimirResumoMensal(ImpressaoRelPagar& s) {
  tRelSof1& r = s.r;
  r.EjectTexto();
  CabecalhoImpressao(s, QStringLiteral("Relatório de Contas a Pagar - Resumo Geral Por Mes"), false);
  int l = s.Proxima();
  s.Item(1, l, QString(kLarguraImpRelPagar, u'='), "10repete---", kLarguraImpRelPagar);
  ++l;
  if (s.porCampo) {
    s.Item(1, l, QStringLiteral("Mês / Ano              "), "MesfimIta");
    s.Item(16, l, QStringLiteral("Valor"), "ValorFimIta");
    s.Item(31, l, QStringLiteral("Quant"), "QuaFimIta");
  } else {
    r.ImprimeTexto(1, l, QStringLiteral("Mês / Ano              Valor  Quant"));
  }
  s.Item(1, ++l, QString(kLarguraImpRelPagar, u'='), "11Repete---", kLarguraImpRelPagar);
  Decimal mes, geral;
  int quantos = 0, todos = 0;
  QDate atual;
  const auto fechar = [&] {
    if (quantos == 0) return;
    const int linha = s.Proxima();
    s.Item(1, linha, RetornaNomeMes(atual.month(), atual).leftJustified(9, u' ', true) + QStringLiteral("/") +
                         QString::number(atual.year()).rightJustified(4, u'0'),
           "MesfimIta");
    s.Item(16, linha, ValorImpRelPagar(mes, 13), "ValorFimIta");
    s.Item(31, linha, QString::number(quantos).rightJustified(4), "QuaFimIta");
    mes = Decimal();
    quantos = 0;
  };
  for (int i = 0; i < Linhas(); ++i) {
    if (!s.porCampo && Texto(i, cPag) == QLatin1String("Adi")) continue;
    QDate vencimento = QDate::fromString(Texto(i, cVct), QStringLiteral("dd/MM/yyyy"));
    if (!vencimento.isValid()) vencimento = QDate(1000, 1, 1);
    if (quantos > 0 && (vencimento.month() != atual.month() || vencimento.year() != atual.year())) fechar();
    atual = vencimento;
    const Decimal valor = ConverterMoeda(Texto(i, cValTot));
    mes += valor;
    geral += valor;
    ++quantos;
    ++todos;
  }
  fechar();
  l = s.Proxima();
  s.Item(1, l, QString(35, u'-'), "12Repete---", 35);
  s.Item(1, ++l, QStringLiteral("Totais.:"), "TotFimIta");
  s.Item(16, l, ValorImpRelPagar(geral, 13), "SomTotFimIta");
  s.Item(31, l, QString::number(todos).rightJustified(4), "QuaTotFimIta");
  r.EjectTexto();
}

// The origin of a printed payable, read once per run for every row.
int TRelPagar::TipoOrigemImpressao(int pagar) {
  if (origensImpressao_.isEmpty()) {
    QStringList codigos;
    for (int i = 0; i < Linhas(); ++i) codigos << Texto(i, cCod);
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select cod, coalesce(tipcodmov, 0) from pagar where cod = any(string_to_array($1, ',')::int[])"),
        {codigos.join(u',')});
    origensImpressao_.insert(-1, 0);
    for (int i = 0; i < r.Linhas(); ++i) origensImpressao_.insert(InteiroEm(r, i, 0), InteiroEm(r, i, 1));
  }
  return origensImpressao_.value(pagar, 0);
}
