#include "purchasing/returns/cdevcom.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "business/formulario_itens.h"
#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/telas.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/grades.h"
#include "foundation/ui/tabulacao.h"
#include "purchasing/returns/itens_devolucao.h"
#include "sales/documents/acompanhamento_item.h"
#include "sales/documents/grade_troca.h"
#include "sales/documents/soltab.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/itementry/movinspro.h"
#include "ui_cdevcom.h"

namespace {
const QString kAreaDevCom = QStringLiteral("CadDevCom");
constexpr int kColunasDevCom = 18;

bool DireitoDevCom(const char* chave, const QString& area = kAreaDevCom) {
  return VerificarPermissao(QString::fromLatin1(chave), area);
}

const char* const kTitulosDevCom[kColunasDevCom] = {"",     "",         "",         "Referência", "Mercadoria", "Uni",
                                                    "Quant.", "Vlr Unit", "Vlr Total", "%Com",       "Vlr Cust",   "Vlr TotC",
                                                    "",     "",         "",         "Tam",        "Cód",        "Padrão"};
}  // namespace

tcadDevCom::tcadDevCom(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("DevCom"));
  p->SetIndexFieldNames(QStringLiteral("cod"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tcadDevCom ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  eCod = ui.eCod, eDat = ui.eDat, eCodFor = ui.eCodFor, eCodCat = ui.eCodCat, eValLiq = ui.eValLiq;
  eCli = ui.eCli, eCat = ui.eCat, lBlo = ui.lBlo;
  BitBtn1 = ui.BitBtn1, SpeedButton1 = ui.SpeedButton1;
  sgIte = ui.sgIte, sgTot = ui.sgTot, sgTem = ui.sgTem;
  miOrdIteIns = ui.miOrdIteIns, miOrdIteRef = ui.miOrdIteRef, miOrdIteDes = ui.miOrdIteDes;
  Desbloquear1 = ui.Desbloquear1, DevolucaoCompra1 = ui.DevolucaoCompra1, ConfigurarImpressao1 = ui.ConfigurarImpressao1;
  auto* ordens = new QActionGroup(this);
  for (QAction* a : {miOrdIteIns, miOrdIteRef, miOrdIteDes}) {
    ordens->addAction(a);
    connect(a, &QAction::triggered, this, [this, a] { miOrdIteInsClick(a); });
  }
  Timer1 = CriarRelogioFormulario(this, [this] { Timer1Timer(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(Desbloquear1, &QAction::triggered, this, [this] { Desbloquear1Click(); });
  connect(DevolucaoCompra1, &QAction::triggered, this, [this] { OrcSofClick(DevolucaoCompra1); });
  connect(ConfigurarImpressao1, &QAction::triggered, this, [this] { OrcSofClick(ConfigurarImpressao1); });
  sgIte->installEventFilter(this);

  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [this](TForm& f, TCloseAction& acao) {
    if (p->Active() && p->Editando()) p->Post();
    SalvarEstadoFormulario(f, acao);
  };
  p->AfterOpen = [](TDataSet& d) {
    d.FieldByName(QStringLiteral("CodFor"))->Required = true;
    d.FieldByName(QStringLiteral("ValLiq"))->DisplayFormat = QStringLiteral("0.00");
  };
  p->OnNewRecord = [this](TDataSet&) { pOnNewRecord(); };
  p->BeforeEdit = [this](TDataSet&) { pBeforeEdit(); };
  p->BeforeDelete = [this](TDataSet&) { pBeforeDelete(); };
  p->AfterScroll = [this](TDataSet&) { dspDataChange(); };
  p->AfterInsert = [this](TDataSet&) { dspDataChange(); };
  p->AfterPost = [this](TDataSet&) { dspDataChange(); };
  p->AfterCancel = [this](TDataSet&) {
    CodPedAtu = 0;
    dspDataChange();
  };
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* campo) {
    if (campo) MostrarNomes();
  });
  FormCreate();
}

tcadDevCom::~tcadDevCom() = default;

void tcadDevCom::FormCreate() {
  FiltrarCabecalho();
  vOrdIte = 0;
  sgwMer = TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("mer"));
  vLatLei = LatenciaLeitorConfigurada();
  AplicarLayoutTela();
  PrepararGrades();
  PrepararFormulario(*this);
  // The form has no reports of its own.
  relatorios->menuAction()->setVisible(false);
  CodPedAtu = 0;
  dspDataChange();
  MostrarNomes();
  Timer1->start();
}

// Documents kept apart by company: only the current company's returns.
void tcadDevCom::FiltrarCabecalho() {
  if (LerTabelaConfig(QStringLiteral("SepDocEmp"), QStringLiteral("0")) != QLatin1String("1")) return;
  const bool empresa = CategoriaAtual != 0;
  eCodCat->setEnabled(!empresa), eCat->setEnabled(!empresa);
  if (!empresa) return;
  p->SetFilter(QStringLiteral("CodCat=") + QString::number(CategoriaAtual));
  p->SetFiltered(true);
}

// The positions saved in \ini\telas.ini: left, top and width (a memo its
// height too), then the tab order by position.
void tcadDevCom::AplicarLayoutTela() {
  for (QWidget* w : pDad->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    const auto pos = LerPosicaoTela(objectName(), w->objectName());
    if (!pos) continue;
    const bool memo = qobject_cast<QPlainTextEdit*>(w) != nullptr;
    w->setGeometry(pos->Left, pos->Top, pos->Width, memo ? pos->Height : w->height());
  }
  OrdenarTabulacao(pDad);
}

void tcadDevCom::PrepararGrades() {
  sgIte->setColumnCount(kColunasDevCom);
  sgIte->setRowCount(0);
  sgTot->setRowCount(1);
  QStringList titulos;
  for (const char* t : kTitulosDevCom) titulos << QString::fromUtf8(t);
  sgIte->setHorizontalHeaderLabels(titulos);
  FormatarGradeItensTroca(sgIte, sgTot, sgwMer, TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("codbar")));
  sgwFator = QFontMetrics(sgIte->font()).horizontalAdvance(QLatin1Char('M'));
  sgTot->horizontalHeader()->hide();
  const int altura = QFontMetrics(sgIte->font()).boundingRect(QStringLiteral("Mç")).height() + 4;
  for (QTableWidget* g : {sgIte, sgTot}) {
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(altura);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
  }
  sgTot->setFixedHeight(altura + 6);
}

void tcadDevCom::FormShow() {
  setWindowTitle(QStringLiteral("Devolução de Compras - ") + Pg.gUsuario);
}

int tcadDevCom::CodigoAtual() const {
  if (!p->Active() || p->IsEmpty() || p->State() == TDataSetState::dsInsert) return 0;
  return p->FieldByName(QStringLiteral("cod"))->AsInteger();
}

void tcadDevCom::MostrarNomes() {
  if (!p->Active()) return;
  PreencherPorCodigo(QStringLiteral("Forneced"), {QStringLiteral("Cod")}, {eCli}, {QStringLiteral("Fan")},
                     {eCodFor->text().trimmed()});
  PreencherPorCodigo(QStringLiteral("Categori"), {QStringLiteral("Cod")}, {eCat}, {QStringLiteral("Cat")},
                     {eCodCat->text().trimmed()});
}

bool tcadDevCom::RecusarGuarda() {
  const int cod = CodigoAtual();
  const auto g = cod ? GuardaDevolucaoGravada(cod) : std::nullopt;
  if (!g) return false;
  ExibirMensagem(g->titulo, g->texto, 1, 1);
  return true;
}

// Showing a return.

void tcadDevCom::dspDataChange() {
  if (!p->Active()) return;
  const TField* blo = p->FindField(QStringLiteral("Blo"));
  lBlo->setVisible(blo && !blo->IsNull() && blo->AsInteger() == 1);
  MostrarNomes();
  if (p->State() == TDataSetState::dsInsert) {
    sgIte->setRowCount(0);
    for (int c = 0; c < sgTot->columnCount(); ++c) DefinirCelula(sgTot, 0, c, QString());
    CodPedAtu = 0;
    return;
  }
  if (CodigoAtual() == CodPedAtu) return;
  ReconstruirGrade();
  OrdenarGrade(sgIte, {DireitoDevCom("OrdIteCodBar", QStringLiteral("CadPedSai")) ? 3 : 0}, 0);
  SomarItems();
}

void tcadDevCom::ReconstruirGrade() {
  CodPedAtu = CodigoAtual();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.cod, i.coddevcom, i.codmer, coalesce(m.codbar, ''), coalesce(m.mer, ''), "
                     "coalesce(m.uni, ''), coalesce(i.qua, 0), coalesce(i.val, 0), coalesce(s.tip::text, ''), "
                     "coalesce(m.codtam::text, ''), coalesce(m.codpad::text, ''), coalesce(pm.padmer, '') "
                     "from itedevco i left join mercador m on m.cod = i.codmer "
                     "left join secmer s on s.cod = m.codsecmer left join padmer pm on pm.cod = m.codpad "
                     "where i.coddevcom = $1 order by i.cod"),
      {CodPedAtu});
  sgIte->setRowCount(r.Linhas());
  for (int l = 0; l < r.Linhas(); ++l) {
    const Decimal qua = DecimalEm(r, l, 6), val = DecimalEm(r, l, 7);
    const QString colunas[kColunasDevCom] = {TextoEm(r, l, 0).rightJustified(10, u'0'),
                                              TextoEm(r, l, 1),
                                              TextoEm(r, l, 2),
                                              TextoEm(r, l, 3),
                                              TextoEm(r, l, 4),
                                              TextoEm(r, l, 5).left(2),
                                              FormatarValorItem(QStringLiteral("%6n"), qua),
                                              FormatarValorItem(QStringLiteral("%8n"), val),
                                              FormatarValorItem(QStringLiteral("%9n"), qua * val),
                                              QString(),
                                              QString(),
                                              QString(),
                                              TextoEm(r, l, 8),
                                              QString(),
                                              QString(),
                                              TextoEm(r, l, 9),
                                              TextoEm(r, l, 10),
                                              TextoEm(r, l, 11)};
    for (int c = 0; c < kColunasDevCom; ++c) DefinirCelula(sgIte, l, c, colunas[c]);
  }
}

void tcadDevCom::SomarItems() {
  Decimal quantidade, total;
  for (int l = 0; l < sgIte->rowCount(); ++l) {
    quantidade += ConverterMoeda(Celula(sgIte, l, 6));
    total += ConverterMoeda(Celula(sgIte, l, 8));
  }
  DefinirCelula(sgTot, 0, 6, FormatarValorItem(QStringLiteral("%6n"), quantidade));
  DefinirCelula(sgTot, 0, 8, FormatarValorItem(QStringLiteral("%9n"), total));
}

// The header and the grid again from the database (after any change or
// rollback), the item codItemAtual selected.
void tcadDevCom::Recarregar(int codItemAtual) {
  p->Refresh();
  CodPedAtu = 0;
  dspDataChange();
  if (!codItemAtual) return;
  OrdenarItens(vOrdIte);
  const QString procurado = QString::number(codItemAtual).rightJustified(10, u'0');
  for (int l = 0; l < sgIte->rowCount(); ++l)
    if (Celula(sgIte, l, 0) == procurado) sgIte->setCurrentCell(l, 3);
}

void tcadDevCom::OrdenarItens(int ordem) {
  static constexpr int kColunaOrdem[] = {0, 3, 4};
  OrdenarGrade(sgIte, {kColunaOrdem[ordem >= 0 && ordem <= 2 ? ordem : 0]}, 0);
}

void tcadDevCom::miOrdIteInsClick(QAction* item) {
  item->setChecked(true);
  vOrdIte = item == miOrdIteRef ? 1 : item == miOrdIteDes ? 2 : 0;
}

// Header events.

void tcadDevCom::pOnNewRecord() {
  p->FieldByName(QStringLiteral("Dat"))->SetAsDate(Relogio::Agora().date());
  p->FieldByName(QStringLiteral("CodPedSai"))->SetAsInteger(0);
  p->FieldByName(QStringLiteral("ValLiq"))->SetAsInteger(0);
  if (CategoriaAtual != 0) p->FieldByName(QStringLiteral("CodCat"))->SetAsInteger(CategoriaAtual);
}

void tcadDevCom::pBeforeEdit() {
  if (RecusarGuarda()) throw tMeuErro(QStringLiteral("SemMensagem"));
}

// The items and the header go in one transaction; the data set deletes
// nothing itself.
void tcadDevCom::pBeforeDelete() {
  if (RecusarGuarda()) throw tMeuErro(QStringLiteral("SemMensagem"));
  std::vector<int> itens;
  for (int l = 0; l < sgIte->rowCount(); ++l) itens.push_back(Celula(sgIte, l, 0).toInt());
  if (ExcluirDevolucao(CodigoAtual(), itens)) QTimer::singleShot(0, this, [this] { Recarregar(); });
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

// Items.

bool tcadDevCom::PedirTabela() {
  if (!DireitoDevCom("SolNumTab", QStringLiteral("CadPedSai"))) {
    NumTab = QString::number(TabelaPrecoPadrao);
    PorRea = Decimal();
    return true;
  }
  QPointer<TmovSolTab> d;
  if (!CriarFormulario(d)) return false;
  d->ePorRea->setText(QStringLiteral("0"));
  const bool confirmado = d->ShowModal() == mrOk;
  NumTab = d->eCodTabPre->Text().trimmed();
  PorRea = ConverterMoeda(d->ePorRea->text());
  delete d.data();
  return confirmado;
}

void tcadDevCom::PrepararDialogo(TmovInsPro& d) {
  d.pComValCus->setVisible(false);
  d.lVal->setText(QStringLiteral("Vlr Compra:"));
  d.eCodMer->Latencia = vLatLei;
  d.TipMov = QStringLiteral("CadPedEnt");
}

void tcadDevCom::BitBtn1Click() {
  if (!p->Active() || inserindoItens_ || RecusarGuarda()) return;
  if (p->Editando()) {
    try {
      p->Post();
    } catch (const std::exception&) {
      // The required supplier is told; nothing reaches stock.
      TratarExcecao(std::current_exception());
      return;
    }
  }
  const int cod = CodigoAtual();
  if (!cod) return;
  inserindoItens_ = true;
  sgIte->setFocus();
  QPointer<TmovInsPro> d;
  if (CriarFormulario(d)) {
    PrepararDialogo(*d);
    ultimasCompras_ = std::make_unique<AcompanhamentoItem>(*d, AcompanhamentoItem::Tipo::Compras);
    ultimasCompras_->Temporizador()->setInterval(300);
    if (PedirTabela()) {
      for (;;) {
        d->eQua->setText(QStringLiteral("1"));
        d->mDesIte->clear();
        d->NumTab = NumTab;
        d->PorRea = PorRea;
        if (d->ShowModal() != mrOk) break;
        std::vector<ItemDevolucaoCompra> itens;
        for (int c = 0; c < d->sgQua->columnCount(); ++c) {
          const int codMer = Celula(d->sgQua, 0, c).trimmed().toInt();
          const Decimal qua = ConverterMoeda(Celula(d->sgQua, 2, c));
          if (codMer > 0 && qua > Decimal()) itens.push_back({codMer, qua, ConverterMoeda(d->eVal->text())});
        }
        if (itens.empty()) continue;
        const std::vector<int> novos = InserirItensDevolucao(cod, itens);
        Recarregar(novos.empty() ? 0 : novos.back());
      }
    }
    ultimasCompras_.reset();
    delete d.data();
  }
  inserindoItens_ = false;
  SomarItems();
}

void tcadDevCom::SpeedButton1Click() {
  if (!p->Active() || RecusarGuarda()) return;
  sgIte->setFocus();
  const int linha = sgIte->currentRow();
  if (sgIte->rowCount() == 0 || linha < 0) return;
  if (ExcluirItemDevolucao(CodigoAtual(), Celula(sgIte, linha, 0).toInt())) {
    ExcluirLinhaGrade(linha, sgIte);
    p->Refresh();
  } else {
    Recarregar();
  }
  SomarItems();
  sgIte->viewport()->update();
}

void tcadDevCom::Desbloquear1Click() {
  if (!DireitoDevCom("Des")) return;
  const int cod = CodigoAtual();
  if (!cod) return;
  DesbloquearDevolucao(cod);
  p->Refresh();
  dspDataChange();
}

void tcadDevCom::Timer1Timer() {
  const bool livre = !p->Editando();
  for (QAction* alterar : findChildren<QAction*>()) {
    if (alterar->objectName().compare(QLatin1String("Alterar1"), Qt::CaseInsensitive) != 0) continue;
    if (alterar->isEnabled() != livre) alterar->setEnabled(livre);
    const QKeySequence atalho = livre ? QKeySequence(Qt::CTRL | Qt::Key_Return) : QKeySequence();
    if (alterar->shortcut() != atalho) alterar->setShortcut(atalho);
  }
}

// The grid entered while the header is being inserted starts the items.
bool tcadDevCom::eventFilter(QObject* alvo, QEvent* evento) {
  if (alvo == sgIte && evento->type() == QEvent::FocusIn && p->Active() && p->State() == TDataSetState::dsInsert &&
      !inserindoItens_)
    QTimer::singleShot(0, this, [this] { BitBtn1Click(); });
  return TForm::eventFilter(alvo, evento);
}
