#include "purchasing/reports/rordcom.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVariantMap>
#include <algorithm>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"
#include "foundation/ui/order.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/quebras.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_rordcom.h"

namespace {
constexpr int kLarguraRelOrdCom = 132;
// Fewer lines than this left on the page and the next order starts a new one.
constexpr int kLinhasMinimasRelOrdCom = 8;
// The items' work grid: reference 3, name 4, quantity 6, total 8, colour 9,
// size 10; the size grid keeps them and has its sizes from 15.
constexpr int kRefOrdCom = 3, kMerOrdCom = 4, kQuaOrdCom = 6, kTotOrdCom = 8, kCorOrdCom = 9, kTamOrdCom = 10,
              kFixasOrdCom = 15;
// The six balances under their headings, left to right (the text output
// writes a line forwards only): ordered, received and pending, each in
// quantity and value.
const std::vector<int> kColunasTotaisOrdCom{54, 68, 81, 94, 107, 120};

std::vector<Decimal> TotaisOrdCom(const SaldosOrdemCompra& s) {
  return {s.quaPed, s.valPed, s.quaEnt, s.valEnt, s.quaPen, s.valPen};
}

QString DataCurtaOrdCom(TDataSet& q, const char* campo) {
  return q.FieldByName(QLatin1String(campo))->AsDate().toString(QStringLiteral("dd/MM/yy"));
}
}  // namespace

TRelOrdCom::TRelOrdCom(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  qIte = CriarConsultaRelatorio(this, QStringLiteral("qIte"));
  Ui::TRelOrdCom ui;
  ui.setupUi(this);
  eCodCat = ui.eCodCat, eDatEmi = ui.eDatEmi, eCodFor = ui.eCodFor, eDatPre = ui.eDatPre, eCodCenCus = ui.eCodCenCus;
  cbSitEfe = ui.cbSitEfe, cbSitPen = ui.cbSitPen, cbApePar = ui.cbApePar;
  rbConSim = ui.rbConSim, rbConNao = ui.rbConNao, rbConAmb = ui.rbConAmb;
  cbVisObs = ui.cbVisObs, cbVisIte = ui.cbVisIte, rgVisIte = ui.rgVisIte;
  rbVisItePed = ui.rbVisItePed, rbVisItePen = ui.rbVisItePen, rbVisIteAte = ui.rbVisIteAte;
  lbOrd = ui.lbOrd, bImp = ui.bImp;
  eDatEmi->SetCampoSql(QStringLiteral("OrdCom.Dat"));
  eDatPre->SetCampoSql(QStringLiteral("OrdCom.DatPreFat"));
  lbOrd->SetItens({QStringLiteral("Forneced.Fan|Nome"), QStringLiteral("OrdCom.Dat|Data"),
                   QStringLiteral("OrdCom.CodFor|Código Fornecedor"), QStringLiteral("OrdCom.DatPreFat|Previsão")});
  lbOrd->AdicionarItem(QStringLiteral("mes|Mês/Ano"));
  sql = QStringLiteral(
      "select\n"
      "  OrdCom.cod\n"
      "  ,OrdCom.NumPed\n"
      "  ,to_char(OrdCom.dat, 'YYYY/MM') AS Mes\n"
      "  ,Forneced.Fan\n"
      "  ,OrdCom.Dat\n"
      "  ,OrdCom.CodFor\n"
      "  ,OrdCom.ValBru\n"
      "  ,cidade.uf\n"
      "  ,OrdCom.DatPreFat\n"
      "  ,OrdCom.TemCom\n"
      "  ,OrdCom.obs\n"
      "from\n"
      "  OrdCom\n"
      "left join Forneced on forneced.cod=OrdCom.codfor\n"
      "left join cidade on cidade.cod = forneced.codcid\n"
      "/*w*/\n"
      "/*o*/");
  const auto mostrar = [this] {
    cbApePar->setVisible(cbSitPen->isChecked());
    rgVisIte->setVisible(cbVisIte->isChecked());
  };
  connect(cbSitPen, &QCheckBox::toggled, this, mostrar);
  connect(cbVisIte, &QCheckBox::toggled, this, mostrar);
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  PrepararFormulario(*this);
  mostrar();
}

// The codes go in as integer lists; the date intervals as the checked
// literals of their fields.
void TRelOrdCom::bImpClick() {
  if (!cbSitPen->isChecked() && !cbSitEfe->isChecked()) {
    cbSitPen->setChecked(true);
    cbSitEfe->setChecked(true);
  }
  QStringList condicoes;
  QVariantMap valores;
  const auto lista = [&](tEditFind* campo, const char* coluna, const char* nome) {
    if (campo->Text().trimmed().isEmpty()) return;
    condicoes << QStringLiteral("and %1 = any(:%2::int[])").arg(QLatin1String(coluna), QLatin1String(nome));
    valores.insert(QLatin1String(nome), VetorInteirosDigitados(campo->Text()));
  };
  lista(eCodCat, "ordcom.codcat", "cat");
  if (ValidarData(eDatEmi->DatIni()->text()) && eDatEmi->IsValid()) condicoes << eDatEmi->Where();
  lista(eCodFor, "ordcom.codfor", "forn");
  if (ValidarData(eDatPre->DatIni()->text()) && eDatPre->IsValid()) condicoes << eDatPre->Where();
  lista(eCodCenCus, "ordcom.codcencus", "cencus");
  if (rbConSim->isChecked()) condicoes << QStringLiteral("and OrdCom.numped is not null");
  if (rbConNao->isChecked()) condicoes << QStringLiteral("and OrdCom.numped is null");
  AbrirConsultaRelatorio(q, MontarSqlRelatorio(sql, condicoes, lbOrd->OrdemSql()), valores);
  LerItens();
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\RelOrdCom.ini"), [this] { ImprimeSof(); });
}

// The items of every listed order in one reading, by order, reference and
// colour.
void TRelOrdCom::LerItens() {
  itens_.clear();
  QStringList codigos;
  for (q->First(); !q->Eof(); q->Next()) codigos << q->FieldByName(QStringLiteral("cod"))->AsString();
  AbrirConsultaRelatorio(qIte,
                         QStringLiteral("select IteOrdCom.codOrdCom, IteOrdCom.val, IteOrdCom.quaped, IteOrdCom.quaent,\n"
                                        "  IteOrdCom.codmer, IteOrdCom.ordenc, mercador.mer, mercador.codtam,\n"
                                        "  mercador.codbar, mercador.codpad\n"
                                        "from IteOrdCom\n"
                                        "left join mercador on mercador.cod = IteOrdCom.codmer\n"
                                        "where IteOrdCom.CodOrdCom = any(:codordcom::int[])\n"
                                        "order by IteOrdCom.codOrdCom, mercador.codbar, mercador.codpad, IteOrdCom.cod"),
                         {{QStringLiteral("codordcom"), VetorPg(codigos)}});
  for (qIte->First(); !qIte->Eof(); qIte->Next()) {
    const auto campo = [this](const char* nome) { return qIte->FieldByName(QLatin1String(nome)); };
    ItemRelOrdCom i;
    i.saldo.quaPed = campo("quaped")->AsCurrency();
    i.saldo.quaEnt = campo("quaent")->AsCurrency();
    i.saldo.val = campo("val")->AsCurrency();
    i.saldo.ordEnc = campo("ordenc")->AsInteger();
    i.referencia = campo("codbar")->AsString().trimmed();
    i.mercadoria = campo("mer")->AsString().trimmed();
    i.cor = campo("codpad")->AsString().trimmed();
    i.tamanho = campo("codtam")->AsString().trimmed();
    itens_[campo("codordcom")->AsInteger()].push_back(i);
  }
}

QStringList TRelOrdCom::LinhasFiltros() const {
  QStringList linhas;
  const auto periodo = [&](const tEditFind* campo, const char* rotulo) {
    if (ValidarData(campo->DatIni()->text()))
      linhas << QString::fromUtf8(rotulo) + campo->DatIni()->text() + QStringLiteral(" - ") + campo->DatFin()->text();
  };
  const auto codigo = [&](const tEditFind* campo, const char* rotulo) {
    if (!campo->Text().trimmed().isEmpty()) linhas << QString::fromUtf8(rotulo) + campo->Descricao();
  };
  periodo(eDatEmi, "Emissão.........: ");
  periodo(eDatPre, "Previsão........: ");
  codigo(eCodCenCus, "Centro de Custo.: ");
  codigo(eCodCat, "Categoria.......: ");
  codigo(eCodFor, "Fornecedor......: ");
  QStringList situacoes;
  if (cbSitPen->isChecked()) situacoes << (cbApePar->isChecked() ? QStringLiteral("Pendentes Apenas Parciais")
                                                                   : QStringLiteral("Pendentes"));
  if (cbSitEfe->isChecked()) situacoes << QStringLiteral("Efetivados");
  if (!situacoes.isEmpty()) linhas << QStringLiteral("Situação..: ") + situacoes.join(QStringLiteral(", "));
  return linhas;
}

void TRelOrdCom::Cabecalho() {
  ImprimirCabecalhoRelatorio(*relatorio_, windowTitle(), kLarguraRelOrdCom, LinhasFiltros(),
                             {{1, QStringLiteral("Cód")},
                              {8, QStringLiteral("Ped.Forn.")},
                              {20, QStringLiteral("Fornecedor")},
                              {35, QStringLiteral("Emissão")},
                              {44, QStringLiteral("Previsão")},
                              {54, QStringLiteral("QtdSolicitad")},
                              {68, QStringLiteral("VlrSolicitad")},
                              {81, QStringLiteral(" QtdAtendida")},
                              {94, QStringLiteral(" VlrAtendido")},
                              {107, QStringLiteral(" QtdPendente")},
                              {120, QStringLiteral(" VlrPendente")}});
}

void TRelOrdCom::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kLarguraRelOrdCom, q);
  Cabecalho();
  // One break level per ticked order item, named by its field.
  QStringList quebras;
  const QStringList ordem = lbOrd->Itens();
  for (int i = 0; i < ordem.size(); ++i)
    if (lbOrd->Checked(i)) quebras << ordem[i].section(u'|', 0, 0).section(u'.', -1) + QLatin1Char('=');
  TotaisRel totais(kColunasTotaisOrdCom.size(),
                   std::vector<tSubTotRel>(static_cast<size_t>(std::max<qsizetype>(quebras.size(), 1))));
  const QStringList formatos(static_cast<qsizetype>(kColunasTotaisOrdCom.size()), QStringLiteral("%12n"));
  const SelecaoOrdemCompra selecao{cbSitPen->isChecked(), cbApePar->isChecked(), cbSitEfe->isChecked()};
  static const std::vector<ItemRelOrdCom> kSemItens;
  for (q->First(); !q->Eof(); q->Next()) {
    const auto achado = itens_.find(q->FieldByName(QStringLiteral("cod"))->AsInteger());
    const std::vector<ItemRelOrdCom>& itens = achado == itens_.end() ? kSemItens : achado->second;
    std::vector<ItemOrdemCompra> saldos;
    for (const ItemRelOrdCom& i : itens) saldos.push_back(i.saldo);
    if (!OrdemCompraSelecionada(saldos, selecao)) continue;
    if (!r.SeCabe(kLinhasMinimasRelOrdCom)) {
      r.EjectTexto();
      Cabecalho();
    }
    ImprimirSubTotais(r.texto, quebras, totais, *q, formatos, kColunasTotaisOrdCom);
    AtualizarQuebras(r.texto, quebras, totais, *q, {});
    const int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, QString::asprintf("%6d", q->FieldByName(QStringLiteral("cod"))->AsInteger()));
    r.ImprimeTexto(8, linha, q->FieldByName(QStringLiteral("numped"))->AsString().trimmed());
    r.ImprimeTexto(20, linha, QString::asprintf("%6d", q->FieldByName(QStringLiteral("codfor"))->AsInteger()));
    r.ImprimeTexto(26, linha, q->FieldByName(QStringLiteral("fan"))->AsString().trimmed().left(34 - 26));
    r.ImprimeTexto(35, linha, DataCurtaOrdCom(*q, "dat"));
    r.ImprimeTexto(44, linha, DataCurtaOrdCom(*q, "datprefat"));
    const std::vector<Decimal> valores = TotaisOrdCom(CalcularSaldosOrdemCompra(saldos));
    for (size_t j = 0; j < valores.size(); ++j)
      r.ImprimeTexto(kColunasTotaisOrdCom[j], linha, FormatarValorItem(QStringLiteral("%10n"), valores[j]));
    if (quebras.isEmpty())
      for (size_t j = 0; j < valores.size(); ++j) totais[j][0].tot += valores[j];
    SomarSubTotais(quebras, totais, valores);
    if (cbVisIte->isChecked()) ImprimirItens(itens);
    const QString obs = q->FieldByName(QStringLiteral("obs"))->AsString().trimmed();
    if (cbVisObs->isChecked() && !obs.isEmpty())
      r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 1, QStringLiteral("Obs: ") + obs.left(127));
  }
  ImprimirSubTotais(r.texto, quebras, totais, *q, formatos, kColunasTotaisOrdCom);
  ImprimirTotalGeral(r.texto, totais, formatos, kColunasTotaisOrdCom);
  r.finalizar(true);
}

// The order's items by reference and colour, one column per size with the
// size names above; the sum of the sizes only when there are two or more.
void TRelOrdCom::ImprimirItens(const std::vector<ItemRelOrdCom>& itens) {
  tRelSof1& r = *relatorio_;
  const QuantidadeOrdemCompra qual = rbVisItePen->isChecked()   ? QuantidadeOrdemCompra::Pendente
                                     : rbVisIteAte->isChecked() ? QuantidadeOrdemCompra::Atendida
                                                                : QuantidadeOrdemCompra::Pedida;
  QTableWidget trabalho(static_cast<int>(itens.size()), kFixasOrdCom), grade;
  for (int l = 0; l < static_cast<int>(itens.size()); ++l) {
    const ItemRelOrdCom& i = itens[static_cast<size_t>(l)];
    DefinirCelula(&trabalho, l, kRefOrdCom, i.referencia);
    DefinirCelula(&trabalho, l, kMerOrdCom, i.mercadoria);
    DefinirCelula(&trabalho, l, kQuaOrdCom,
                  QuantidadeItemOrdemCompra(i.saldo, qual).TextoSimples().replace(u'.', SeparadorDecimalAtual()));
    DefinirCelula(&trabalho, l, kCorOrdCom, i.cor);
    DefinirCelula(&trabalho, l, kTamOrdCom, i.tamanho);
  }
  GerarGradeTamanhos(&trabalho, &grade, false, kRefOrdCom, kCorOrdCom, kFixasOrdCom, kTamOrdCom, kQuaOrdCom, -1, -1,
                     kTotOrdCom, -1);
  const int tamanhos = grade.columnCount() - kFixasOrdCom;
  const auto coluna = [](int c, int recuo) { return 5 * (c + kFixasOrdCom) - recuo; };
  int linha = r.texto.LinhaAtualTexto + 2;
  for (int c = 0; c < tamanhos; ++c) r.ImprimeTexto(coluna(c, 1), linha, Titulo(&grade, c + kFixasOrdCom).rightJustified(3));
  for (int l = 0; l < grade.rowCount(); ++l) {
    if (r.texto.EjetarPagina) {
      r.EjectTexto();
      Cabecalho();
    }
    linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, Celula(&grade, l, kRefOrdCom));
    r.ImprimeTexto(15, linha, Celula(&grade, l, kMerOrdCom).left(34));
    r.ImprimeTexto(50, linha, Celula(&grade, l, kCorOrdCom));
    double soma = 0;
    for (int c = 0; c < tamanhos; ++c) {
      const QString quantidade = Celula(&grade, l, c + kFixasOrdCom).trimmed();
      soma += ConverterReal(quantidade);
      r.ImprimeTexto(coluna(c, 3), linha, quantidade.rightJustified(3));
    }
    if (tamanhos >= 2) r.ImprimeTexto(coluna(tamanhos, 5), linha, QStringLiteral(" = ") + QString::asprintf("%.0f", soma));
  }
  r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 2, QString());
}
