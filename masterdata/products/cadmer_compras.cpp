// The product register's purchases: the tab "Compras" with the product's
// purchase items at the current stock location, and the quick purchase
// panel "Inserir Compra".
#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "business/impostos_item.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/registro.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/compra_rapida.h"

namespace {
const char* const SqlComprasCadMer =
    "select pedent.cod, forneced.fan, pedent.dat, pedent.numped, pedent.numnot, sum(itepeden.qua) as qua, "
    "itepeden.val as valuni, sum(itepeden.qua * itepeden.val) as val, iteest.estest, mercador.valven, mercador.codbar, "
    "mercador.mer, mercador.uni, mercador.valcus, itepeden.cod as coditepedent "
    "from itepeden left join pedent on pedent.cod = itepeden.codped "
    "left join mercador on mercador.cod = itepeden.codmer "
    "left join forneced on forneced.cod = pedent.codfor "
    "left join iteest on iteest.codmer = itepeden.codmer "
    "where pedent.dat >= :dat and itepeden.codmer = :codmer and iteest.codest = :codest "
    "group by pedent.cod, forneced.fan, pedent.dat, pedent.numped, pedent.numnot, itepeden.val, iteest.estest, "
    "mercador.valven, mercador.codbar, mercador.mer, mercador.uni, mercador.valcus, itepeden.cod "
    "order by pedent.dat desc";

// The unit value's display: ForValCom "w.d", "6.2" when unreadable.
QString MascaraValorCompraCadMer() {
  try {
    return MontarMascaraNumero(LerTabelaConfig(QStringLiteral("ForValCom"), QStringLiteral("6.2")).trimmed());
  } catch (const std::exception&) {
    return MontarMascaraNumero(QStringLiteral("6.2"));
  }
}

void FormatarColunasCompraCadMer(TDataSet& q) {
  struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
  };
  static const Coluna colunas[] = {{"fan", "Fornecedor", 60}, {"dat", "Data", 10},   {"qua", "Qtde Compra", 10},
                                   {"valuni", "Val Unitário", 10}, {"val", "Vlr Compra", 12}, {"numped", "Pedido", 10},
                                   {"numnot", "Nota", 10}};
  for (const auto& f : q.Fields())
    if (!f->Calculated()) f->Visible = false;
  for (const Coluna& c : colunas)
    if (TField* f = q.FindField(QString::fromLatin1(c.campo))) {
      f->Visible = true;
      f->DisplayLabel = QString::fromUtf8(c.titulo);
      f->DisplayWidth = c.largura;
    }
  if (TField* f = q.FindField(QStringLiteral("valuni"))) f->DisplayFormat = MascaraValorCompraCadMer();
}

// The taxes shown in item grids of one purchase item fill their columns.
void CalcularImpostosCompraCadMer(TDataSet& q) {
  const TField* item = q.FindField(QStringLiteral("coditepedent"));
  if (!item || item->IsNull()) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select m.imp, i.ali, i.valimp, i.bascal from imppeden i join imposto m on m.cod = i.codimp "
                     "where i.coditepedent = $1 and m.exiped = 1"),
      {item->AsInteger()});
  for (int l = 0; l < r.Linhas(); ++l) {
    const QString imp = TextoEm(r, l, 0).trimmed();
    const std::pair<const char*, int> colunas[] = {
        {"ItemNomeImposto", 0}, {"ItemAliImposto", 1}, {"ItemVlrImposto", 2}, {"ItemBaseCalculo", 3}};
    for (const auto& [prefixo, coluna] : colunas)
      if (TField* f = q.FindField(QString::fromLatin1(prefixo) + imp)) f->SetAsString(TextoEm(r, l, coluna).trimmed());
  }
}
}  // namespace

void tcadMer::ComprasClick() {
  const auto* item = Componente<QAction>(this, QStringLiteral("Compras1"));
  MostrarAba(Componente<QWidget>(this, QStringLiteral("tsCom")), QStringLiteral("Compras"), item->isChecked());
  AtualizarCompras();
}

// Only while the tab is the one on screen.
void tcadMer::AtualizarCompras() {
  auto* aba = Componente<QWidget>(this, QStringLiteral("tsCom"));
  if (pc->currentWidget() != aba || pc->indexOf(aba) < 0 || !pc->isVisible()) return;
  qCom->Close();
  if (RegCli.Cadastro[EmpresaAtual].NotaFiscal && !qCom->FindField(QStringLiteral("ItemNomeImpostoICMSSUB")) &&
      !qCom->FindField(QStringLiteral("ItemNomeImpostoIPI")))
    AdicionarColunasImpostoItem(*qCom);
  qCom->SetParam(QStringLiteral("dat"), QDate(1990, 1, 1));
  qCom->SetParam(QStringLiteral("codmer"), CodigoAtual());
  qCom->SetParam(QStringLiteral("codest"), CodEstoqueAtual);
  qCom->Open();
}

void tcadMer::InserirCompraClick() {
  if (!VerificarAcesso(QStringLiteral("CadPedEnt")) || !CodigoAtual()) return;
  auto* painel = Componente<QWidget>(this, QStringLiteral("pInsCom"));
  auto campo = [this](const char* nome) { return Componente<QLineEdit>(this, QString::fromLatin1(nome)); };
  campo("eDatCom")->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  if (ExibirPainelModal(painel, QStringLiteral("Inserir Compra"), QStringLiteral("fInsCom")) != mrOk) return;
  CompraRapida c;
  c.codMer = CodigoAtual();
  c.codFor = ConverterInteiro(campo("eCodForCom")->text());
  c.data = QDate::fromString(campo("eDatCom")->text(), QStringLiteral("dd/MM/yyyy"));
  c.numPed = campo("eNumPedCom")->text().trimmed();
  c.qua = ConverterMoeda(campo("eQuaCom")->text());
  c.val = ConverterMoeda(campo("eValCom")->text());
  InserirCompraRapida(c);
  AtualizarLista();
  AtualizarCompras();
}

// The tab's query, the panel's buttons and the supplier's name; the
// constructor calls it once.
void tcadMer::PrepararCompras() {
  Componente<QAction>(this, QStringLiteral("Compras1"))->setCheckable(true);
  qCom->SQL << QString::fromLatin1(SqlComprasCadMer);
  qCom->setTag(1);   // opened by the tab only
  qCom->AfterOpen = [](TDataSet& q) { FormatarColunasCompraCadMer(q); };
  qCom->OnCalcFields = [](TDataSet& q) { CalcularImpostosCompraCadMer(q); };
  connect(this, &tcadMer::produtoMudou, this, [this] { AtualizarCompras(); });
  connect(pc, &QTabWidget::currentChanged, this, [this] { AtualizarCompras(); });
  auto* grade = Componente<TDBGrid>(this, QStringLiteral("DBGridCom"));
  connect(grade, &QAbstractItemView::doubleClicked, this, [this] {
    if (!qCom->Active() || qCom->IsEmpty() || !FormularioRegistrado(QStringLiteral("tcadPedEnt"))) return;
    if (!VerificarAcesso(QStringLiteral("CadPedEnt"))) return;
    TForm* compra = CriarFormulario(QStringLiteral("tcadPedEnt"));
    if (!compra) return;
    compra->setProperty("AbrirNoCodigo", qCom->FieldByName(QStringLiteral("cod"))->AsString());
    compra->ShowModal();
    delete compra;
  });
  LigarBotoesPainel("pInsCom", "bConCom", "bCanCom");
  MostrarNomeDoCodigo("eCodForCom", "lFanCom", "select fan from forneced where cod = $1");
}
