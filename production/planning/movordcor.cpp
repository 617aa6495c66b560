#include "production/planning/movordcor.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "business/formulario_itens.h"
#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/telas.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/grades.h"
#include "foundation/ui/menu.h"
#include "production/planning/ordem_corte.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_movordcor.h"

namespace {

struct ColunaOrdemCorte {
  int coluna;
  const char* titulo;
  int largura;   // half-"M" units; -1 hidden; -2 the size of mercador.mer
};

const ColunaOrdemCorte kColunasOrdemCorte[] = {
    {0, "", -1},       {1, "", -1},           {2, "", -1},           {3, "Referência", 13}, {4, "Mercadoria", -2},
    {5, "Uni", 2},     {6, "Quant.", 6},      {7, "Vlr Unit", 8},    {8, "Vlr Total", 9},   {9, "%Com", 0},
    {10, "Vlr Cust", -1}, {11, "Vlr TotC", -1}, {12, "", -1},        {13, "", -1},          {14, "", -1},
    {15, "Tam", 3},    {16, "Cód", 3},        {17, "Padrão", 20},
};

int TamanhoMercadoriaOrdemCorte() {
  const int n = TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("mer"));
  return n > 0 ? n : 60;
}

}  // namespace

tmovOrdCor::tmovOrdCor(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("OrdCor"));
  p->SetIndexFieldNames(QStringLiteral("cod"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tmovOrdCor ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  eCod = ui.eCod, eDat = ui.eDat, eDatPreEnt = ui.eDatPreEnt;
  BitBtn1 = ui.BitBtn1, sbAlterar = ui.sbAlterar, sbExcluir = ui.sbExcluir;
  sbInserirPS = ui.sbInserirPS, sbExcluirPS = ui.sbExcluirPS;
  sgIte = ui.sgIte, sgTot = ui.sgTot, sgTem = ui.sgTem, gPedSai = ui.gPedSai;
  Movimento1 = ui.Movimento1, Imprimir1 = ui.Imprimir1;
  OrdemCorte1 = ui.OrdemCorte1, ConfigurarImpressao1 = ui.ConfigurarImpressao1, Fechar1 = ui.Fechar1;
  sgTem->setVisible(false);
  // Items are deleted and entered again, never changed in place.
  sbAlterar->setEnabled(false);
  Timer1 = CriarRelogioFormulario(this, [this] { Timer1Timer(); });

  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(sbExcluir, &QPushButton::clicked, this, [this] { sbExcluirClick(); });
  connect(sbInserirPS, &QPushButton::clicked, this, [this] { sbInserirPSClick(); });
  connect(sbExcluirPS, &QPushButton::clicked, this, [this] { sbExcluirPSClick(); });
  connect(OrdemCorte1, &QAction::triggered, this, [this] { RelSofClick(OrdemCorte1); });
  connect(ConfigurarImpressao1, &QAction::triggered, this, [this] { RelSofClick(ConfigurarImpressao1); });
  AoClicar(Fechar1, [this] { Close(); });
  OnShow = [this](TForm&) { FormShow(); };
  p->OnNewRecord = [this](TDataSet&) { NovaOrdem(); };
  p->BeforeDelete = [this](TDataSet&) { AntesDeExcluir(); };
  p->AfterScroll = [this](TDataSet&) { dspDataChange(); };
  p->AfterPost = [this](TDataSet&) { dspDataChange(); };
  p->AfterCancel = [this](TDataSet&) { dspDataChange(); };
  FormCreate();
}

tmovOrdCor::~tmovOrdCor() = default;

void tmovOrdCor::FormCreate() {
  AplicarDisposicaoCabecalho();
  PrepararGrades();
  PrepararPedidosVinculados();
  auto* lista = findChild<TDBGrid*>(QStringLiteral("DBGrid1"));
  PrepararCadastroLista(*p, Lista1, lista, pDad, false);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, lista, pDad);
  // The order menu of the record form, the movement and report menus are not offered here.
  for (QMenu* m : MainMenu1->findChildren<QMenu*>())
    if (m->objectName() == QLatin1String("miOrdem")) m->menuAction()->setVisible(false);
  Movimento1->menuAction()->setVisible(false);
  relatorios->menuAction()->setVisible(false);
  CodOrdAtu = 0;
  dspDataChange();
  AbrirPedidosVinculados();
  Timer1->start();
}

// The header controls where the installation placed them (\ini\telas.ini).
void tmovOrdCor::AplicarDisposicaoCabecalho() {
  AplicarLargurasCabecalho(objectName(), pDad);
}

void tmovOrdCor::PrepararGrades() {
  const auto& cad = RegCli.Cadastro[EmpresaAtual];
  ReduzirFonteGradesComCor({sgIte, sgTot});
  const QFontMetrics fm(sgIte->font());
  const int meioM = std::max(1, fm.horizontalAdvance(QLatin1Char('M')) / 2);
  PrepararGradesItens(sgIte, sgTot, 18, fm);
  for (QTableWidget* g : {sgIte, sgTot}) g->setSelectionMode(QAbstractItemView::SingleSelection);
  QStringList titulos;
  for (const ColunaOrdemCorte& c : kColunasOrdemCorte) {
    titulos << QString::fromUtf8(c.titulo);
    const int largura = c.largura == -2 ? TamanhoMercadoriaOrdemCorte() : c.largura;
    bool oculta = largura < 0;
    if (c.coluna == 15) oculta = !cad.CadMer_Tamanho;
    if (c.coluna == 16 || c.coluna == 17) oculta = !cad.CadMer_Padrao;
    for (QTableWidget* g : {sgIte, sgTot}) {
      g->setColumnWidth(c.coluna, std::max(0, largura) * meioM + 4);
      g->setColumnHidden(c.coluna, oculta);
    }
  }
  sgIte->setHorizontalHeaderLabels(titulos);
  InserirItensAoEntrarNaGrade(sgIte, *p, [this] { BitBtn1Click(); });
}

void tmovOrdCor::FormShow() {
  sgIte->setFocus();
  setWindowTitle(QStringLiteral("Movimento Ordem de Corte - ") + Pg.gUsuario);
}

void tmovOrdCor::closeEvent(QCloseEvent* e) {
  if (p->Active() && p->Editando()) p->Post();
  Timer1->stop();
  TForm::closeEvent(e);
}


int tmovOrdCor::CodigoAtual() const {
  return CodigoRegistroAtual(*p);
}

int tmovOrdCor::LinhaDoItem(int cod) const {
  return LinhaDoItemNaGrade(sgIte, cod);
}

void tmovOrdCor::dspDataChange() {
  if (!p->Active()) return;
  if (p->State() == TDataSetState::dsBrowse && CodigoAtual() != CodOrdAtu) {
    ReconstruirGrade();
    AbrirPedidosVinculados();
  }
}

void tmovOrdCor::InserirItemGrid(int l, const ResultadoPg& r, int linha) {
  const Decimal qua = DecimalEm(r, linha, 3), val = DecimalEm(r, linha, 4);
  const auto texto = [&](int c) { return TextoEm(r, linha, c).trimmed(); };
  DefinirCelula(sgIte, l, 0, texto(0).rightJustified(10, u'0'));
  DefinirCelula(sgIte, l, 1, texto(1));
  DefinirCelula(sgIte, l, 2, texto(2));
  DefinirCelula(sgIte, l, 3, texto(5));
  DefinirCelula(sgIte, l, 4, texto(6));
  DefinirCelula(sgIte, l, 5, texto(7));
  DefinirCelula(sgIte, l, 6, FormatarValorItem(QStringLiteral("%6n"), qua));
  DefinirCelula(sgIte, l, 7, FormatarValorItem(QStringLiteral("%8n"), val));
  DefinirCelula(sgIte, l, 8, FormatarValorItem(QStringLiteral("%9n"), qua * val));
  for (int c : {9, 10, 11, 13, 14}) DefinirCelula(sgIte, l, c, QString());
  DefinirCelula(sgIte, l, 12, texto(8));
  DefinirCelula(sgIte, l, 15, texto(9));
  DefinirCelula(sgIte, l, 16, texto(10));
  DefinirCelula(sgIte, l, 17, texto(11));
}

// The items of the order, in the order they were entered; a variant that is
// not found leaves its product columns empty.
void tmovOrdCor::ReconstruirGrade() {
  CodOrdAtu = CodigoAtual();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.cod, i.codordcor, i.codmer, coalesce(i.qua, 0), coalesce(i.val, 0), "
                     "coalesce(m.codbar, ''), coalesce(m.mer, ''), coalesce(m.uni, ''), coalesce(s.tip::text, ''), "
                     "coalesce(m.codtam::text, ''), coalesce(m.codpad::text, ''), coalesce(pm.padmer, '') "
                     "from iteordcor i left join mercador m on m.cod = i.codmer "
                     "left join secmer s on s.cod = m.codsecmer left join padmer pm on pm.cod = m.codpad "
                     "where i.codordcor = $1 order by i.cod"),
      {CodOrdAtu});
  sgIte->setRowCount(r.Linhas());
  ultimoItem_ = 0;
  for (int l = 0; l < r.Linhas(); ++l) {
    InserirItemGrid(l, r, l);
    ultimoItem_ = InteiroEm(r, l, 0);
  }
  OrdenarItens();
  if (r.Linhas()) sgIte->setCurrentCell(0, 3);
  SomarItems();
}

// With the right OrdIteCodBar by reference, otherwise in the order entered.
void tmovOrdCor::OrdenarItens() {
  const int coluna = VerificarPermissao(QStringLiteral("OrdIteCodBar"), QStringLiteral("CadPedSai")) ? 3 : 0;
  OrdenarGrade(sgIte, {coluna}, 0);
}

void tmovOrdCor::SomarItems() {
  Decimal quantidade, total;
  for (int l = 0; l < sgIte->rowCount(); ++l) {
    quantidade += ConverterMoeda(Celula(sgIte, l, 6));
    total += ConverterMoeda(Celula(sgIte, l, 8));
  }
  DefinirCelula(sgTot, 0, 6, FormatarValorItem(QStringLiteral("%6n"), quantidade));
  DefinirCelula(sgTot, 0, 8, FormatarValorItem(QStringLiteral("%9n"), total));
}

void tmovOrdCor::Timer1Timer() {
  SeguirAlterarDoCabecalho(*this, *p);
}

// Header events.

void tmovOrdCor::NovaOrdem() {
  p->FieldByName(QStringLiteral("Dat"))->SetAsDate(Relogio::Agora().date());
  CodOrdAtu = -1;
  sgIte->setRowCount(0);
  ultimoItem_ = 0;
  SomarItems();
  gPedSai->setRowCount(0);
}

void tmovOrdCor::AntesDeExcluir() {
  QList<int> itens;
  for (int l = 0; l < sgIte->rowCount(); ++l) itens << Celula(sgIte, l, 0).toInt();
  const FalhaOrdemCorte f = ExcluirOrdemCorte(CodigoAtual(), itens);
  if (!f.Vazia())
    ExibirMensagem(f.Titulo, f.Texto, 1, 1);
  else
    QTimer::singleShot(0, this, [this] { Recarregar(); });
  // The rows went in the transaction above; the data set deletes nothing itself.
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

void tmovOrdCor::Recarregar() {
  p->Refresh();
  CodOrdAtu = 0;
  dspDataChange();
}

bool tmovOrdCor::GravarCabecalho() {
  if (!p->Active()) return false;
  if (p->Editando()) p->Post();
  return CodigoAtual() > 0;
}
