#include "inventory/counts/relconbal.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVariantMap>
#include <algorithm>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "inventory/counts/balanco.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_relconbal.h"

namespace {

constexpr int kLarguraConBal = 132, kColTamanhosConBal = 15, kColCorConBal = 9, kLinhasPaginaConBal = 60;

// The working grid's columns (the size grid keeps them in place).
enum ColunaConBal { gRef, gMer, gCodPad, gCodTam, gQua, gValVen, gTotVen, gValCus, gTotCus };

QString ValorConBal(const char* formato, const Decimal& v) {
  return FormatarValorItem(QString::fromLatin1(formato), v);
}

// The width of the product's reference as the schema made from the data
// dictionary declares it.
int LarguraReferenciaConBal() {
  return InteiroEm(ExecutarMeu(QStringLiteral("select character_maximum_length from information_schema.columns "
                                              "where table_schema = current_schema() and table_name = 'mercador' "
                                              "and column_name = 'codbar'")),
                   0, 0);
}

}  // namespace

tRelConBal::tRelConBal(QWidget* dono) : TForm(dono) {
  qIteBal = CriarConsultaRelatorio(this, QStringLiteral("qIteBal"));
  Ui::tRelConBal ui;
  ui.setupUi(this);
  cbBal = ui.cbBal, cbOrd = ui.cbOrd, bCon = ui.bCon;
  eCodMar = ui.eCodMar, eCodSecMer = ui.eCodSecMer, eCodSubSecMer = ui.eCodSubSecMer, eCodMer = ui.eCodMer;
  eCodTabPre = ui.eCodTabPre;
  eCodMar->SetCampoSql(QStringLiteral("CodMar"));
  eCodSecMer->SetCampoSql(QStringLiteral("codSecMer"));
  eCodSubSecMer->SetCampoSql(QStringLiteral("codSubSecMer"));
  eCodMer->SetCampoSql(QStringLiteral("mercador.codbar"));
  grade_ = new QTableWidget(this);
  grade_->setObjectName(QStringLiteral("qt_grade"));
  grade_->setVisible(false);
  vSqlIteBal = QStringLiteral(
      "select itebal.cod, itebal.setbal, itebal.codbar, itebal.hor, itebal.dat, itebal.codmer, itebal.qua, "
      "bal.codcat, mercador.cod as mercod, mercador.codbar as referencia, mercador.mer, mercador.codpad, "
      "mercador.codtam, mercador.valcus, case when cast(:tab as integer) is null then mercador.valven else "
      "(select t.valven from itetabpr t where t.codtabpre = cast(:tab as integer) and t.codmer = mercador.cod) end "
      "as valven, padmer.padmer\n"
      "from itebal\n"
      "left join bal on bal.cod = itebal.codbal\n"
      "left join mercador on mercador.cod = itebal.codmer\n"
      "left join marca on marca.cod = mercador.codmar\n"
      "left join secmer on secmer.cod = mercador.codsecmer\n"
      "left join subsecmer on subsecmer.cod = mercador.codsubsecmer\n"
      "left join padmer on padmer.cod = mercador.codpad\n"
      "/*w*/\n"
      "order by itebal.cod");
  connect(bCon, &QPushButton::clicked, this, [this] { bConClick(); });
  PrepararFormulario(*this);
  ListarBalancos();
}

tRelConBal::~tRelConBal() = default;

// One entry per count: its code kept with it, drawn as the conclusion's
// date, or the start's while it is open.
void tRelConBal::ListarBalancos() {
  const bool porEmpresa = BalancoPorEmpresa();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, to_char(coalesce(case when con = 1 then datcon end, datini), 'DD/MM/YYYY') "
                     "from bal where not $1::boolean or codcat = $2 order by cod desc"),
      {porEmpresa, CategoriaAtual});
  cbBal->clear();
  for (int l = 0; l < r.Linhas(); ++l) cbBal->addItem(TextoEm(r, l, 1), InteiroEm(r, l, 0));
  cbBal->setCurrentIndex(-1);
}

int tRelConBal::BalancoEscolhido() const { return cbBal->currentIndex() >= 0 ? cbBal->currentData().toInt() : 0; }

void tRelConBal::bConClick() {
  int codBal = BalancoEscolhido();
  if (!codBal && mBal) codBal = LerBalancoAtual().cod;   // the count the form shows
  if (!codBal) {
    cbBal->setFocus();
    return;
  }
  dataBalanco_ = cbBal->findData(codBal) >= 0 ? cbBal->itemText(cbBal->findData(codBal)) : QString();
  if (!LerItens(codBal)) return;
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\RelConBal.ini"), [this] { ImprimeSof(); });
  qIteBal->Close();
}

// The readings of the count with their products into the print grid; a
// reading without a product is told and left out.
bool tRelConBal::LerItens(int codBal) {
  QStringList condicoes{QStringLiteral("and bal.cod = :bal")};
  QVariantMap valores{{QStringLiteral("bal"), codBal}};
  for (tEditFind* e : {eCodMar, eCodSecMer, eCodSubSecMer, eCodMer})
    if (e->IsValid()) condicoes << e->Where();
  if (BalancoPorEmpresa()) {
    condicoes << QStringLiteral("and bal.codcat = :cat");
    valores.insert(QStringLiteral("cat"), CategoriaAtual);
  }
  const int tabela = eCodTabPre->IsValid() ? eCodTabPre->Text().trimmed().toInt() : TabelaPrecoPadrao;
  valores.insert(QStringLiteral("tab"), tabela ? QVariant(tabela) : QVariant());
  AbrirConsultaRelatorio(qIteBal, MontarSqlRelatorio(vSqlIteBal, condicoes), valores);
  struct Linha {
    QStringList celulas;
  };
  std::vector<Linha> linhas;
  const auto texto = [this](const char* campo) { return qIteBal->FieldByName(QLatin1String(campo))->AsString().trimmed(); };
  for (qIteBal->First(); !qIteBal->Eof(); qIteBal->Next()) {
    if (qIteBal->FieldByName(QStringLiteral("mercod"))->IsNull()) {
      ExibirMensagem(QStringLiteral("Mercadoria não encontrada"),
                     QStringLiteral("O código lido no balanço: ") + texto("codbar") + QStringLiteral(" não foi encontrado."),
                     4, 1);
      continue;
    }
    const auto numero = [this](const char* campo) {
      const TField* f = qIteBal->FieldByName(QLatin1String(campo));
      return f->IsNull() ? QString() : f->AsCurrency().TextoSimples();
    };
    QStringList c(kColCorConBal + 1);
    c[gRef] = texto("referencia"), c[gMer] = texto("mer"), c[gCodPad] = texto("codpad"), c[gCodTam] = texto("codtam");
    c[gQua] = numero("qua"), c[gValVen] = numero("valven"), c[gTotVen] = QStringLiteral("0");
    c[gValCus] = numero("valcus"), c[kColCorConBal] = texto("padmer");
    linhas.push_back({c});
  }
  const int chave = cbOrd->currentIndex() == 1 ? gMer : gRef;
  std::stable_sort(linhas.begin(), linhas.end(),
                   [chave](const Linha& a, const Linha& b) { return a.celulas[chave] < b.celulas[chave]; });
  grade_->clear();
  grade_->setColumnCount(kColTamanhosConBal);
  grade_->setRowCount(int(linhas.size()));
  for (int l = 0; l < int(linhas.size()); ++l)
    for (int c = 0; c < linhas[l].celulas.size(); ++c) DefinirCelula(grade_, l, c, linhas[l].celulas[c]);
  GerarGradeTamanhos(grade_, grade_, false, gRef, gCodPad, kColTamanhosConBal, gCodTam, gQua, gValVen, gValCus, gTotVen,
                     gTotCus);
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  tamanhos_ = empresa.CadMer_Tamanho, cores_ = empresa.CadMer_Padrao;
  larguraReferencia_ = LarguraReferenciaConBal();
  return true;
}

int tRelConBal::Cabecalho() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle() + QStringLiteral(" - ") + dataBalanco_, 111, 126);
  r.ImprimeTexto(1, ++linha, QString(kLarguraConBal, u'-'));
  const std::pair<tEditFind*, const char*> filtros[] = {{eCodMar, "Marca.........: "},
                                                        {eCodSecMer, "Seção.........: "},
                                                        {eCodSubSecMer, "Sub Seção.....: "},
                                                        {eCodMer, "Referencia....: "},
                                                        {eCodTabPre, "Tab. de Preços: "}};
  for (const auto& [campo, legenda] : filtros)
    if (!campo->Text().trimmed().isEmpty() && campo->IsValid())
      r.ImprimeTexto(1, ++linha, QString::fromUtf8(legenda) + campo->Descricao());
  r.ImprimeTexto(1, ++linha, QString(kLarguraConBal, u'='));
  ++linha;
  r.ImprimeTexto(1, linha, QStringLiteral("Referencia"));
  // With sizes the column of the description names the size columns.
  if (tamanhos_)
    r.ImprimeTexto(25, linha, QStringLiteral("   Tamanhos"));
  else
    r.ImprimeTexto(larguraReferencia_ + 2, linha, QStringLiteral("Produto   "));
  const std::pair<int, const char*> titulos[] = {
      {65, " Estoque"}, {73, "  VlrCusto"}, {85, "CustoTotal"}, {97, "  VlrVenda"}, {109, "VendaTotal"}};
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha, QString::fromLatin1(titulo));
  if (cores_ || tamanhos_) {
    ++linha;
    if (cores_) r.ImprimeTexto(5, linha, QStringLiteral("Cor"));
    if (tamanhos_)
      for (int c = kColTamanhosConBal; c < grade_->columnCount(); ++c)
        r.ImprimeTexto(4 * c - 32, linha, grade_->horizontalHeaderItem(c) ? grade_->horizontalHeaderItem(c)->text() : QString());
  }
  r.ImprimeTexto(1, ++linha, QString(kLarguraConBal, u'-'));
  return linha;
}

int tRelConBal::ImprimirTotais(int linha, const QString& titulo, const Totais& t) {
  tRelSof1& r = *relatorio_;
  r.ImprimeTexto(1, linha, titulo);
  r.ImprimeTexto(63, linha, ValorConBal("%10n", t.quantidade));
  r.ImprimeTexto(85, linha, ValorConBal("%10n", t.custo));
  r.ImprimeTexto(109, linha, ValorConBal("%10n", t.venda));
  return linha;
}

void tRelConBal::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kLarguraConBal, qIteBal);
  int linha = Cabecalho();
  Totais referencia, geral;
  const QTableWidget* g = grade_;
  for (int l = 0; l < g->rowCount(); ++l) {
    const QString ref = Celula(g, l, gRef);
    if (l == 0 || ref != Celula(g, l - 1, gRef)) {
      r.ImprimeTexto(1, ++linha, ref);
      r.ImprimeTexto(larguraReferencia_ + 2, linha, Celula(g, l, gMer).left(30));
    }
    if (cores_ || tamanhos_) {
      ++linha;
      if (cores_) r.ImprimeTexto(5, linha, Celula(g, l, kColCorConBal));
      if (tamanhos_)
        for (int c = kColTamanhosConBal; c < g->columnCount(); ++c)
          r.ImprimeTexto(4 * c - 35, linha,
                         QString::number(qRound(ConverterMoeda(Celula(g, l, c)).ParaDouble())).rightJustified(4));
    }
    const Decimal qua = ConverterMoeda(Celula(g, l, gQua)), custo = ConverterMoeda(Celula(g, l, gTotCus)),
                  venda = ConverterMoeda(Celula(g, l, gTotVen));
    r.ImprimeTexto(65, linha, ValorConBal("%8n", qua));
    r.ImprimeTexto(73, linha, ValorConBal("%10n", ConverterMoeda(Celula(g, l, gValCus))));
    r.ImprimeTexto(85, linha, ValorConBal("%10n", custo));
    r.ImprimeTexto(97, linha, ValorConBal("%10n", ConverterMoeda(Celula(g, l, gValVen))));
    r.ImprimeTexto(109, linha, ValorConBal("%10n", venda));
    for (Totais* t : {&referencia, &geral}) t->quantidade += qua, t->custo += custo, t->venda += venda;
    const bool ultima = l + 1 == g->rowCount();
    if (tamanhos_ && (ultima || Celula(g, l + 1, gRef) != ref)) {
      ImprimirTotais(++linha, QStringLiteral("Totais da Ref.:"), referencia);
      r.ImprimeTexto(1, ++linha, QString(kLarguraConBal, u'-'));
      ++linha;
      referencia = {};
    }
    if (linha > kLinhasPaginaConBal && !ultima) {
      r.EjectTexto();
      linha = Cabecalho();
    }
  }
  linha += 2;
  ImprimirTotais(linha, QStringLiteral("Totais:"), geral);
  r.finalizar(true);
}
