#include "production/planning/rsitorpr.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "business/colunas_grade.h"
#include "business/sql_meu.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/menu_principal.h"
#include "foundation/ui/order.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/radiogroup.h"
#include "production/planning/impressao_situacao.h"
#include "production/planning/rsitorpr_desenho.h"
#include "reports/engine/cabecalho_texto.h"
#include "ui_rsitorpr.h"

namespace {

// The board's fixed fields: name, type, size, caption, whether the user may
// show it (the others stay hidden), display width in characters.
struct CampoQuadro {
  const char* nome;
  TFieldType tipo;
  int tamanho;
  const char* legenda;
  bool escolhivel;
  int largura;
};

const CampoQuadro kCamposQuadro[] = {
    {"DatPed", TFieldType::ftDate, 0, "Dt Pedido", true, 10},
    {"CodPedPro", TFieldType::ftInteger, 0, "O.P.", true, 6},
    {"CodPed", TFieldType::ftString, 15, "Pedido", true, 8},
    {"NumPedCli", TFieldType::ftString, 15, "Pedido Cliente", true, 10},
    {"NomCli", TFieldType::ftString, 30, "Cliente", true, 20},
    {"CodBar", TFieldType::ftString, 15, "Referência", true, 12},
    {"Mer", TFieldType::ftString, 30, "Produto", true, 20},
    {"PadMer", TFieldType::ftString, 20, "Cor", true, 10},
    {"DatPreTer", TFieldType::ftDate, 0, "Prev. Término", true, 10},
    {"QuaVen", TFieldType::ftInteger, 0, "Qtde Pedida", false, 8},
    {"QuaPro", TFieldType::ftInteger, 0, "Qtde Produção", true, 8},
    {"Ent", TFieldType::ftInteger, 0, "Entregue", true, 6},
    {"DatPreFat", TFieldType::ftDate, 0, "Previsão Faturamento", true, 10},
    {"CodCat", TFieldType::ftInteger, 0, "Categoria", true, 6},
    {"PriPro", TFieldType::ftInteger, 0, "Prioridade", false, 6},
    {"Obs", TFieldType::ftString, 200, "Obs Lavanderia", false, 20},
    {"Tec", TFieldType::ftString, 20, "Tecido", false, 20},
    {"CodPad", TFieldType::ftString, 20, "Código da Cor", false, 6},
    {"ColMer", TFieldType::ftString, 25, "Coleção", false, 12},
    {"Mar", TFieldType::ftString, 25, "Marca", false, 12},
    {"OpeProAtu", TFieldType::ftString, 30, "Operação Atual", false, 16},
    {"CenCusAtu", TFieldType::ftString, 60, "Centro de Custo Atual", false, 16},
    {"NumPecPil", TFieldType::ftString, 20, "Peça Piloto", false, 10},
    {"DetOrdProObs", TFieldType::ftString, 90, "Obs Detalhe O.P.", false, 20},
    {"CodMerMas", TFieldType::ftInteger, 0, "Produto da Ficha Técnica", false, 6},
};

const char* const kOrdemQuadro[] = {"OpeProAtu|Operação", "DatPreFat|Previsão Faturamento", "ColMer|Coleção",
                                    "CodPedPro|O.P.", "CenCusAtu|Centro de Custo"};

QString Campo(const char* prefixo, int cod) { return QLatin1String(prefixo) + QString::number(cod); }

// A code filter as a whole number; a field holding anything else is refused.
bool CodigoDoFiltro(const QString& texto, const QString& legenda, QWidget* campo, std::optional<int>& valor) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return true;
  bool ok = false;
  const int n = t.toInt(&ok);
  if (!ok) {
    ExibirMensagem(QStringLiteral("Filtro inválido"),
                   QStringLiteral("Informe um número em \"%1\".").arg(legenda.chopped(legenda.endsWith(u':') ? 1 : 0)), 1,
                   1);
    campo->setFocus();
    return false;
  }
  valor = n;
  return true;
}

QVariant Opcional(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }

// The wheel where no control takes it moves the form by one step of its
// vertical scroll bar per notch, never above its top.
class RodaFormularioSituacao : public QObject {
public:
  explicit RodaFormularioSituacao(QScrollArea& rolagem) : QObject(&rolagem), rolagem_(rolagem) {}
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() != QEvent::Wheel) return false;
    resto_ += static_cast<QWheelEvent*>(evento)->angleDelta().y();
    const int entalhes = resto_ / QWheelEvent::DefaultDeltasPerStep;
    resto_ %= QWheelEvent::DefaultDeltasPerStep;
    QScrollBar* barra = rolagem_.verticalScrollBar();
    barra->setValue(std::max(0, barra->value() - entalhes * barra->singleStep()));
    return true;
  }

private:
  QScrollArea& rolagem_;
  int resto_ = 0;   // a fine wheel's part of a notch
};

}  // namespace

TrelSitOrdPro::TrelSitOrdPro(QWidget* dono) : TForm(dono) {
  Ui::TrelSitOrdPro ui;
  ui.setupUi(this);
  pFil = ui.pFil, eCodPedProIni = ui.eCodPedProIni, eCodPedProFin = ui.eCodPedProFin, eCodMer = ui.eCodMer;
  eCodMar = ui.eCodMar, eCodSecMer = ui.eCodSecMer, eCodSubSecMer = ui.eCodSubSecMer, eCodCli = ui.eCodCli;
  eCodOpePro_n1 = ui.eCodOpePro_n1, eCodCat = ui.eCodCat, eCodPedSai = ui.eCodPedSai, eCodColMer = ui.eCodColMer;
  rgSta = ui.rgSta, rgEnt = ui.rgEnt, eNomCamCli = ui.eNomCamCli, cbConQuaPed = ui.cbConQuaPed;
  cbDadPed = ui.cbDadPed, cbAgrCenCusOpe = ui.cbAgrCenCusOpe, cbApeErr = ui.cbApeErr, lbOrd = ui.lbOrd;
  bImp = ui.bImp, bEstUltMov = ui.bEstUltMov, pgPla = ui.pgPla, DBGrid2 = ui.DBGrid2, DBGrid3 = ui.DBGrid3;
  eTec = ui.eTec, eCenCus = ui.eCenCus, eDetOrdProObs = ui.eDetOrdProObs, eObs = ui.eObs, iFoto = ui.iFoto;
  pTra = ui.pTra, pDadTra = ui.pDadTra, pQuaTra = ui.pQuaTra, pQuaTam = ui.pQuaTam, pSelOri = ui.pSelOri;
  eDatTra = ui.eDatTra, eValIte = ui.eValIte, eQuaTra = ui.eQuaTra, eCodEtaDes = ui.eCodEtaDes;
  eCodCelOri = ui.eCodCelOri, eCodCelDes = ui.eCodCelDes, sgQua = ui.sgQua, lQtdTot = ui.lQtdTot;
  lSelOriLeg = ui.lSelOriLeg, lSelOri = ui.lSelOri, lSelOriNom = ui.lSelOriNom, cbSelOri = ui.cbSelOri;
  eDatPer = ui.eDatPer, bExe = ui.bExe, wGra = ui.wGra;
  setWindowState(windowState() | Qt::WindowMaximized);
  ui.qt_sbRolagem->viewport()->installEventFilter(new RodaFormularioSituacao(*ui.qt_sbRolagem));
  const std::pair<QLabel*, const char*> legenda[] = {
      {ui.iLegNaoIni, "situacao_nao_iniciada"}, {ui.iLegPro, "situacao_produzindo"}, {ui.iLegCon, "situacao_concluida"},
      {ui.iLegErr, "situacao_erro"},           {ui.iLegAtr, "situacao_atraso"},    {ui.iLegFor, "situacao_fora_composicao"}};
  for (const auto& [rotulo, figura] : legenda) rotulo->setPixmap(FiguraSituacao(figura));

  // Collections exist only where the installation declares them.
  comColecao_ = TamanhoCampoTabela(QStringLiteral("ColMer"), QStringLiteral("ColMer")) > 0;
  MontarFiltros();
  MontarMenu();
  MontarListaColunas();
  pedidoDeVenda_ = LerTabelaConfig(QStringLiteral("OriPro"), QStringLiteral("pedido")) != QLatin1String("pedido");
  const bool entregue = OpcaoInstalacaoLigada(QStringLiteral("ExibirFiltroEntregue"));
  rgEnt->setVisible(entregue);
  if (!entregue) rgEnt->SetItemIndex(2);

  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  OnClose = [this](TForm& f, TCloseAction& acao) {
    SalvarEstadoFormulario(f, acao);
    GravarLarguras();
  };
  PrepararFormulario(*this);
  if (!entregue) rgEnt->SetItemIndex(2);

  operacoesReferencias_ = LerOperacoesDasReferencias();
  CriarQuadro();
  AplicarColunasVisiveis();
  LerColunasGrade(this, DBGrid2);
  MontarAcoes();
  MontarHorarios();
  MontarAgenda();
}

TrelSitOrdPro::~TrelSitOrdPro() = default;

void TrelSitOrdPro::MontarFiltros() {
  rgSta->SetItems({QStringLiteral("Aberta"), QStringLiteral("Concluída"), QStringLiteral("Ambas")});
  rgSta->SetColumns(3);
  rgSta->SetItemIndex(0);
  rgEnt->SetItems({QStringLiteral("Não"), QStringLiteral("Sim"), QStringLiteral("Ambas")});
  rgEnt->SetColumns(3);
  rgEnt->SetItemIndex(2);
  eNomCamCli->SetItems({QStringLiteral("Fantasia"), QStringLiteral("Razão Social")});
  eNomCamCli->SetColumns(2);
  eNomCamCli->SetItemIndex(0);
  QStringList ordem;
  for (const char* item : kOrdemQuadro) ordem << QString::fromUtf8(item);
  lbOrd->SetItens(ordem);
  eCodColMer->setVisible(comColecao_);
}

void TrelSitOrdPro::MontarMenu() {
  QMenuBar* barra = MenuPrincipal(*this);
  QMenu* exibir = barra->addMenu(QStringLiteral("&Exibir"));
  exibir->setObjectName(QStringLiteral("Exibir1"));
  Filtro1 = exibir->addAction(QStringLiteral("&Filtro"));
  Filtro1->setObjectName(QStringLiteral("Filtro1"));
  Filtro1->setCheckable(true);
  Filtro1->setChecked(true);
  connect(Filtro1, &QAction::toggled, pFil, &QWidget::setVisible);
  Colunas1 = exibir->addAction(QStringLiteral("&Colunas"));
  Colunas1->setObjectName(QStringLiteral("Colunas1"));
  connect(Colunas1, &QAction::triggered, this, [this] { Colunas1Click(); });
  QMenu* relatorios = barra->addMenu(QStringLiteral("&Relatórios"));
  relatorios->setObjectName(QStringLiteral("Relatorios1"));
  Relatorios1 = relatorios->menuAction();
  MontarRelatorios(relatorios);
  QAction* fechar = barra->addAction(QStringLiteral("&Fechar"));
  fechar->setObjectName(QStringLiteral("Fechar1"));
  AoClicar(fechar, [this] { Close(); });
}

// The fixed fields a user may show, by caption; the ticks are remembered.
void TrelSitOrdPro::MontarListaColunas() {
  lbCol = new QListWidget(this);
  lbCol->setObjectName(QStringLiteral("lbCol"));
  lbCol->setProperty("Tag", 1);
  lbCol->hide();
  for (const CampoQuadro& c : kCamposQuadro) {
    if (!c.escolhivel) continue;
    auto* item = new QListWidgetItem(QString::fromLatin1(c.nome), lbCol);
    item->setData(Qt::ToolTipRole, QString::fromUtf8(c.legenda));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

void TrelSitOrdPro::Colunas1Click() {
  QWidget painel(this);
  painel.setObjectName(QStringLiteral("pCol"));
  auto* disposicao = new QVBoxLayout(&painel);
  QListWidget lista;
  lista.setObjectName(QStringLiteral("lbColEscolha"));
  for (int i = 0; i < lbCol->count(); ++i) {
    const QString campo = lbCol->item(i)->text();
    const TField* f = tPlaPro->FindField(campo);
    auto* item = new QListWidgetItem(f ? f->DisplayLabel : campo, &lista);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(lbCol->item(i)->checkState());
  }
  disposicao->addWidget(&lista);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &painel);
  disposicao->addWidget(botoes);
  LigarBotoesPainel(botoes->button(QDialogButtonBox::Ok), botoes->button(QDialogButtonBox::Cancel));
  if (ExibirPainelModal(&painel, QStringLiteral("Colunas visíveis"), QStringLiteral("fColunas")) != mrOk) return;
  for (int i = 0; i < lbCol->count(); ++i) lbCol->item(i)->setCheckState(lista.item(i)->checkState());
  ExibirMensagem(QStringLiteral("Colunas visíveis"),
                 QStringLiteral("As colunas escolhidas serão exibidas na próxima abertura do relatório."), 4, 1);
}

void TrelSitOrdPro::CriarQuadro() {
  tPlaPro = new TabelaMemoria(this);
  tPlaPro->setObjectName(QStringLiteral("tPlaPro"));
  tPlaPro->setTag(1);
  for (const CampoQuadro& c : kCamposQuadro) {
    TField* f = tPlaPro->AdicionarCampo(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
    f->DisplayLabel = QString::fromUtf8(c.legenda);
    f->DisplayWidth = c.largura;
  }
  tPlaPro->FieldByName(QStringLiteral("DatPed"))->DisplayLabel =
      pedidoDeVenda_ ? QStringLiteral("Dt Venda") : QStringLiteral("Dt Pedido");
  tPlaPro->FieldByName(QStringLiteral("QuaVen"))->DisplayLabel =
      pedidoDeVenda_ ? QStringLiteral("Qtde Vendida") : QStringLiteral("Qtde Pedida");
  tPlaPro->FieldByName(QStringLiteral("Tec"))->DisplayWidth = 120 / 7;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod, opepro, ord, tip from opepro where (ativo = 1 or ativo is null) order by ord, cod"));
  for (int l = 0; l < r.Linhas(); ++l) {
    const OperacaoProducao o{InteiroEm(r, l, 0), TextoEm(r, l, 1), InteiroEm(r, l, 2), InteiroEm(r, l, 3), true};
    ativas_ << o;
    TField* saldo = tPlaPro->AdicionarCampo(Campo("OpePro_", o.cod), TFieldType::ftInteger);
    saldo->DisplayLabel = o.nome;
    saldo->DisplayWidth = std::max(8, int(o.nome.size()));
    TField* centros = tPlaPro->AdicionarCampo(Campo("CodCenCusDes_", o.cod), TFieldType::ftString, 200);
    centros->DisplayLabel = QStringLiteral("Centros de Custo - ") + o.nome;
    centros->DisplayWidth = 10;
    tPlaPro->AdicionarCampo(Campo("DatIniCenCus_", o.cod), TFieldType::ftString, 10)->DisplayLabel =
        QStringLiteral("Início - ") + o.nome;
    tPlaPro->AdicionarCampo(Campo("TemPro_", o.cod), TFieldType::ftString, 10)->DisplayLabel =
        QStringLiteral("Tempo - ") + o.nome;
  }
  tPlaPro->Open();
  dsPlaPro = new TDataSource(this);
  dsPlaPro->setObjectName(QStringLiteral("dsPlaPro"));
  dsPlaPro->SetDataSet(tPlaPro);
  DBGrid2->SetDataSource(dsPlaPro);
  DBGrid2->setItemDelegate(new DesenhoQuadroSituacao(*this, DBGrid2));
  tPlaPro->AfterScroll = [this](TDataSet&) { LinhaMudou(); };
  // A click or a key that moves to another column shows that operation's cell.
  connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& atual, const QModelIndex&) { MostrarCentroDaColuna(atual.column()); });

  tDetOpeProMer = new TabelaMemoria(this);
  tDetOpeProMer->setObjectName(QStringLiteral("tDetOpeProMer"));
  tDetOpeProMer->setTag(1);
  tDetOpeProMer->AdicionarCampo(QStringLiteral("CodTam"), TFieldType::ftString, 12)->DisplayLabel =
      QStringLiteral("Tamanho");
  tDetOpeProMer->FieldByName(QStringLiteral("CodTam"))->Visible = false;
  TField* cor = tDetOpeProMer->AdicionarCampo(QStringLiteral("PadMer"), TFieldType::ftString, 20);
  cor->DisplayLabel = QStringLiteral("Cor");
  cor->DisplayWidth = 12;
  TField* det = tDetOpeProMer->AdicionarCampo(QStringLiteral("Det"), TFieldType::ftString, 90);
  det->DisplayLabel = QStringLiteral("Detalhes");
  det->DisplayWidth = 90;
  tDetOpeProMer->Open();
  dsDetOpeProMer = new TDataSource(this);
  dsDetOpeProMer->SetDataSet(tDetOpeProMer);
  DBGrid3->SetDataSource(dsDetOpeProMer);
}

// A new user sees only the operation columns until columns are chosen.
void TrelSitOrdPro::AplicarColunasVisiveis() {
  for (const CampoQuadro& c : kCamposQuadro) tPlaPro->FieldByName(QString::fromLatin1(c.nome))->Visible = false;
  for (int i = 0; i < lbCol->count(); ++i)
    tPlaPro->FieldByName(lbCol->item(i)->text())->Visible = lbCol->item(i)->checkState() == Qt::Checked;
  for (const OperacaoProducao& o : ativas_)
    for (const char* prefixo : {"CodCenCusDes_", "DatIniCenCus_", "TemPro_"})
      tPlaPro->FieldByName(Campo(prefixo, o.cod))->Visible = false;
  tPlaPro->Close();
  tPlaPro->Open();
}

// The widths of the columns before the first operation column.
void TrelSitOrdPro::GravarLarguras() {
  if (ativas_.isEmpty()) return;
  const int primeira = DBGrid2->ColunaDoCampo(Campo("OpePro_", ativas_.first().cod));
  if (primeira <= 0) return;
  int antes = 0;
  for (int c = 0; c < DBGrid2->model()->columnCount(); ++c)
    if (DBGrid2->horizontalHeader()->visualIndex(c) < DBGrid2->horizontalHeader()->visualIndex(primeira)) ++antes;
  if (antes > 0) GravarColunasGrade(this, DBGrid2, antes);
}

bool TrelSitOrdPro::LerFiltro(FiltroSituacao& f) {
  const std::pair<QLineEdit*, std::optional<int>*> ordens[] = {{eCodPedProIni, &f.ordemInicial},
                                                               {eCodPedProFin, &f.ordemFinal}};
  for (const auto& [campo, valor] : ordens)
    if (!CodigoDoFiltro(campo->text(), QStringLiteral("Ordem de Corte"), campo, *valor)) return false;
  const std::pair<tEditFind*, std::optional<int>*> codigos[] = {
      {eCodPedSai, &f.pedido},     {eCodCat, &f.categoria}, {eCodSecMer, &f.secao},      {eCodSubSecMer, &f.subSecao},
      {eCodMar, &f.marca},         {eCodColMer, &f.colecao}, {eCodCli, &f.cliente},      {eCodOpePro_n1, &f.operacao}};
  for (const auto& [campo, valor] : codigos) {
    if (campo->isHidden()) continue;
    if (!CodigoDoFiltro(campo->Text(), campo->Caption(), campo->EditCodigo(), *valor)) return false;
  }
  f.referencia = eCodMer->Text().trimmed();
  f.status = rgSta->ItemIndex();
  f.considerarQtdePedida = cbConQuaPed->isChecked();
  f.comColecao = comColecao_;
  f.pedidoDeVenda = pedidoDeVenda_;
  return true;
}

QStringList TrelSitOrdPro::LinhasFiltroImpressas(char conjunto) const {
  FiltrosImpressos f;
  f.ordemInicial = eCodPedProIni->text().trimmed(), f.ordemFinal = eCodPedProFin->text().trimmed();
  f.referencia = eCodMer->Text().trimmed(), f.produto = eCodMer->Descricao();
  f.secao = eCodSecMer->Text().trimmed(), f.descSecao = eCodSecMer->Descricao();
  f.subSecao = eCodSubSecMer->Text().trimmed(), f.descSubSecao = eCodSubSecMer->Descricao();
  f.marca = eCodMar->Text().trimmed(), f.descMarca = eCodMar->Descricao();
  if (comColecao_) f.colecao = eCodColMer->Text().trimmed(), f.descColecao = eCodColMer->Descricao();
  f.pedido = eCodPedSai->Text().trimmed();
  f.status = rgSta->Items().value(rgSta->ItemIndex());
  f.entregue = rgEnt->Items().value(rgEnt->ItemIndex());
  f.cliente = eCodCli->Text().trimmed(), f.descCliente = eCodCli->Descricao();
  return LinhasDoFiltro(f, conjunto);
}

void TrelSitOrdPro::bImpClick() {
  FiltroSituacao filtro;
  if (!LerFiltro(filtro)) return;
  tPlaPro->DisableControls();
  tPlaPro->Esvaziar();
  tDetOpeProMer->Esvaziar();
  quadroPreenchido_ = false;
  struct Reativar {
    TabelaMemoria* t;
    ~Reativar() { t->EnableControls(); }
  } reativar{tPlaPro};
  dados_ = ConsultarSituacao(filtro);
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\RelSitOrdPro.ini"), [this] { ImprimeSof(); });
}

void TrelSitOrdPro::ImprimeSof() {
  OpcoesSituacao o;
  o.legenda = windowTitle();
  o.filtros = LinhasFiltroImpressas('A');
  o.agruparPorOperacao = cbAgrCenCusOpe->isChecked();
  o.razaoSocial = eNomCamCli->ItemIndex() == 1;
  o.hoje = Relogio::Agora().date();
  ImprimirSituacao(*relatorio_, dados_, o);
  // The board is filled once per query, not again for copies.
  if (!quadroPreenchido_) {
    quadroPreenchido_ = true;
    PreencherQuadro();
  }
}

void TrelSitOrdPro::PreencherQuadro() {
  const int entregue = rgEnt->ItemIndex() == 2 ? -1 : rgEnt->ItemIndex();
  const ResultadoPlano plano = MontarPlano(dados_, LerApoioPlano(), entregue, cbApeErr->isChecked(), comColecao_);
  for (int cod : plano.etapasSemCampo)
    ExibirMensagem(QStringLiteral("Etapa de Produção"),
                   QStringLiteral("Verificar pois aparentemente foi excluída a etapa  ") + QString::number(cod), 4, 1);
  const QDate hoje = Relogio::Agora().date();
  if (!vDatMaxPla_.isValid() || hoje > vDatMaxPla_) vDatMaxPla_ = hoje;
  if (plano.inicioMaisRecente > vDatMaxPla_) vDatMaxPla_ = plano.inicioMaisRecente;
  const auto data = [](TField* f, const QDate& d) {
    if (d.isValid()) f->SetAsDate(d);
  };
  const auto texto = [this](const char* campo, const QString& v) {
    if (!v.isEmpty()) tPlaPro->FieldByName(QLatin1String(campo))->SetAsString(v);
  };
  const auto inteiro = [this](const char* campo, const std::optional<int>& v) {
    if (v) tPlaPro->FieldByName(QLatin1String(campo))->SetAsInteger(*v);
  };
  for (const LinhaPlano& l : plano.linhas) {
    tPlaPro->Append();
    data(tPlaPro->FieldByName(QStringLiteral("DatPed")), l.datPed);
    inteiro("CodPedPro", l.codPedPro);
    texto("CodPed", l.codPed), texto("NumPedCli", l.numPedCli), texto("NomCli", l.nomCli);
    texto("CodBar", l.codBar), texto("Mer", l.mer), texto("PadMer", l.padMer);
    data(tPlaPro->FieldByName(QStringLiteral("DatPreTer")), l.datPreTer);
    inteiro("QuaPro", l.quaPro), inteiro("Ent", l.ent), inteiro("PriPro", l.priPro);
    data(tPlaPro->FieldByName(QStringLiteral("DatPreFat")), l.datPreFat);
    texto("Obs", l.obs), texto("Tec", l.tec), texto("CodPad", l.codPad), texto("ColMer", l.colMer);
    texto("Mar", l.mar), texto("OpeProAtu", l.opeProAtu), texto("CenCusAtu", l.cenCusAtu);
    texto("NumPecPil", l.numPecPil), texto("DetOrdProObs", l.detOrdProObs);
    if (l.codMerMas) inteiro("CodMerMas", l.codMerMas);
    for (auto c = l.operacoes.cbegin(); c != l.operacoes.cend(); ++c) {
      if (c->saldo) tPlaPro->FieldByName(Campo("OpePro_", c.key()))->SetAsInteger(*c->saldo);
      tPlaPro->FieldByName(Campo("CodCenCusDes_", c.key()))->SetAsString(c->centros);
      if (c->inicio.isValid())
        tPlaPro->FieldByName(Campo("DatIniCenCus_", c.key()))->SetAsString(c->inicio.toString(QStringLiteral("dd/MM/yyyy")));
      tPlaPro->FieldByName(Campo("TemPro_", c.key()))->SetAsString(c->tempo);
    }
    tPlaPro->Post();
  }
  OrdenarQuadro();
  tPlaPro->First();
  LinhaMudou();
}

// The board in the order of the sort list, ticked or not.
void TrelSitOrdPro::OrdenarQuadro() {
  QStringList campos;
  for (const QString& item : lbOrd->Itens()) campos << item.section(u'|', 0, 0);
  tPlaPro->SetIndexFieldNames(campos.join(u';'));
}

void TrelSitOrdPro::LinhaMudou() {
  const auto valor = [this](const char* campo) {
    return tPlaPro->IsEmpty() ? QString() : tPlaPro->FieldByName(QLatin1String(campo))->AsString();
  };
  eTec->setText(valor("Tec"));
  eDetOrdProObs->setText(valor("DetOrdProObs"));
  eObs->setText(valor("Obs"));
  tDetOpeProMer->Esvaziar();
  const QString mestre = valor("CodMerMas");
  if (!mestre.isEmpty()) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select detopepromer.codtam, padmer.padmer, detopepromer.det from detopepromer "
                       "left join padmer on padmer.cod = detopepromer.codpad where detopepromer.codmer = $1 "
                       "order by detopepromer.cod"),
        {mestre.toInt()});
    for (int l = 0; l < r.Linhas(); ++l) {
      tDetOpeProMer->Append();
      tDetOpeProMer->FieldByName(QStringLiteral("CodTam"))->SetAsString(TextoEm(r, l, 0));
      tDetOpeProMer->FieldByName(QStringLiteral("PadMer"))->SetAsString(TextoEm(r, l, 1));
      tDetOpeProMer->FieldByName(QStringLiteral("Det"))->SetAsString(TextoEm(r, l, 2));
      tDetOpeProMer->Post();
    }
    tDetOpeProMer->First();
  }
  MostrarFoto(valor("CodBar"));
}

void TrelSitOrdPro::MostrarFoto(const QString& codBar) {
  if (PastaImagens.isEmpty() || codBar == fotoAtual_) return;
  fotoAtual_ = codBar;
  const QString arquivo = ResolverCaminho(PastaImagens + u'/' + codBar + QStringLiteral("_a.jpg"));
  QPixmap foto;
  if (codBar.isEmpty() || !QFile::exists(arquivo) || !foto.load(arquivo) || foto.isNull()) {
    iFoto->hide();
    return;
  }
  const double escala = std::round(250.0 / std::max(foto.width(), foto.height()) * 10000) / 10000;
  iFoto->setPixmap(foto.scaled(QSize(int(foto.width() * escala), int(foto.height() * escala)), Qt::KeepAspectRatio,
                               Qt::SmoothTransformation));
  iFoto->show();
}

void TrelSitOrdPro::MostrarCentroDaColuna(int coluna) {
  const QString nome = DBGrid2->Modelo()->NomeColuna(coluna);
  if (!nome.startsWith(QLatin1String("OpePro_"), Qt::CaseInsensitive) || tPlaPro->IsEmpty()) return;
  const QString centros =
      tPlaPro->FieldByName(QStringLiteral("CodCenCusDes_") + nome.section(u'_', 1))->AsString().trimmed();
  bool ok = false;
  const int cod = centros.toInt(&ok);
  if (!ok) {
    eCenCus->clear();
    return;
  }
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cencus from cencus where cod = $1"), {cod});
  eCenCus->setText(r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString());
}

EstadoCelula TrelSitOrdPro::EstadoDaCelula(int recNo, int codOpePro) const {
  const auto valor = [&](const QString& campo) { return tPlaPro->ValorNaLinhaDaGrade(recNo, tPlaPro->FieldByName(campo)); };
  const QVariant saldo = valor(Campo("OpePro_", codOpePro));
  const QString codBar = valor(QStringLiteral("CodBar")).toString().trimmed();
  const QDate inicio = QDate::fromString(valor(Campo("DatIniCenCus_", codOpePro)).toString(), QStringLiteral("dd/MM/yyyy"));
  return AvaliarCelula(saldo.isNull() ? std::nullopt : std::optional<int>(saldo.toInt()),
                       !codBar.isEmpty() && operacoesReferencias_.contains(ChaveTempo(codBar, codOpePro)), inicio,
                       valor(Campo("TemPro_", codOpePro)).toString(), Relogio::Agora().date());
}
