#include "inventory/labels/reletimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "business/linha_etiqueta.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/paineis.h"
#include "inventory/labels/designer_etiquetas.h"
#include "inventory/labels/layouts_etiqueta.h"
#include "inventory/labels/lista_etiquetas.h"
#include "inventory/labels/streams/itens_etiqueta.h"
#include "ui_reletimer.h"

namespace {
const QString kIniForm = QStringLiteral("\\ini\\RelEtiMer.ini");
}  // namespace

tRelEtiMer::tRelEtiMer(QWidget* dono) : TForm(dono) {
  Ui::tRelEtiMer ui;
  ui.setupUi(this);
  cbTipEti = ui.cbTipEti, eIniEti = ui.eIniEti, eTotEti = ui.eTotEti, eTotEtiEta = ui.eTotEtiEta;
  eTotEtiFun = ui.eTotEtiFun, pc = ui.pc, pcCon = ui.pcCon;
  tsMer = ui.tsMer, tsEta = ui.tsEta, tsFun = ui.tsFun, tsMal = ui.tsMal, tsCon = ui.tsCon;
  lbMer = ui.lbMer, lbEta = ui.lbEta, lbFun = ui.lbFun;
  bIns = ui.bIns, Button2 = ui.Button2, SpeedButton1 = ui.SpeedButton1, SpeedButton2 = ui.SpeedButton2;
  SpeedButton3 = ui.SpeedButton3, SpeedButton4 = ui.SpeedButton4, SpeedButton5 = ui.SpeedButton5;
  SpeedButton6 = ui.SpeedButton6, bInsFun = ui.bInsFun, BitBtn2 = ui.BitBtn2, Button1 = ui.Button1;
  Button4 = ui.Button4, Button5 = ui.Button5, Button6 = ui.Button6, BitBtn1 = ui.BitBtn1, BitBtn3 = ui.BitBtn3;
  bReg = ui.bReg, bFec = ui.bFec;
  eQua = ui.eQua, eCodBar = ui.eCodBar, eMer = ui.eMer, eValVen = ui.eValVen, eMar = ui.eMar;
  eTamanhos = ui.eTamanhos, ePadroes = ui.ePadroes, eDoc = ui.eDoc, eArqImp = ui.eArqImp, eQuaEti = ui.eQuaEti;
  pInsFun = ui.pInsFun, eCodVen = ui.eCodVen;
  eIniEti->setText(QStringLiteral("1"));
  for (QListWidget* lista : {lbMer, lbEta, lbFun}) lista->setItemDelegate(new DelegadoListaEtiquetas(lista));
  lbMer->setProperty("tipoEtiqueta", kEtiquetaProdutos);
  lbEta->setProperty("tipoEtiqueta", kEtiquetaEtapas);
  lbFun->setProperty("tipoEtiqueta", kEtiquetaFuncionarios);
  designer_ = new DesignerEtiquetas(this, tsCon, tsMal);
  tAbrir = new QTimer(this);
  tAbrir->setObjectName(QStringLiteral("tAbrir"));
  tAbrir->setInterval(100);
  tAbrir->setSingleShot(true);
  LigarEventos();
  LigarPropriedades(*this);
  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [this](TForm&, TCloseAction&) { SalvarIndiceLayout(); };
}

tRelEtiMer::~tRelEtiMer() = default;

int tRelEtiMer::Tipo() const {
  return vTipEti == kEtiquetaProdutos || vTipEti == kEtiquetaEtapas ? vTipEti : kEtiquetaFuncionarios;
}

QListWidget* tRelEtiMer::ListaAtual() const {
  return Tipo() == kEtiquetaProdutos ? lbMer : Tipo() == kEtiquetaEtapas ? lbEta : lbFun;
}

QString tRelEtiMer::ArquivoLayout() const { return ArquivoLayoutsEtiqueta(Tipo()); }

void tRelEtiMer::SomarQtdeEtiqueta() {
  QListWidget* lista = ListaAtual();
  QStringList marcadas;
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->checkState() == Qt::Checked) marcadas << lista->item(i)->text();
  QLineEdit* total = Tipo() == kEtiquetaProdutos ? eTotEti : Tipo() == kEtiquetaEtapas ? eTotEtiEta : eTotEtiFun;
  total->setText(QString::number(TotalEtiquetas(Tipo(), marcadas)));
}

void tRelEtiMer::AcrescentarLinha(QListWidget* lista, const QString& linha) {
  auto* item = new QListWidgetItem(linha, lista);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Checked);
}

void tRelEtiMer::FormShow() {
  if (mostrado_) return;
  mostrado_ = true;
  const int tipo = Tipo();
  for (QWidget* aba : {tsMer, tsEta, tsFun}) {
    const bool propria = aba == (tipo == kEtiquetaProdutos ? tsMer : tipo == kEtiquetaEtapas ? tsEta : tsFun);
    pc->setTabVisible(pc->indexOf(aba), propria);
    if (propria) pc->setCurrentWidget(aba);
  }
  pc->setTabVisible(pc->indexOf(tsMal), tipo == kEtiquetaProdutos);
  designer_->DefinirTipo(tipo);
  ConverterDistanciasEtiqueta(ArquivoLayout());
  {
    const QSignalBlocker bloqueio(cbTipEti);
    cbTipEti->clear();
    cbTipEti->addItems(NomesLayoutsEtiqueta(ArquivoLayout()));
    const int indice = ConverterInteiro(TIni(kIniForm).ReadString(QStringLiteral("geral"), QStringLiteral("Layout"), QStringLiteral("0")));
    cbTipEti->setCurrentIndex(indice >= 0 && indice < cbTipEti->count() ? indice : (cbTipEti->count() ? 0 : -1));
  }
  designer_->Carregar(ArquivoLayout(), cbTipEti->currentText());
  SomarQtdeEtiqueta();
  Button4Click(false);
  if (tipo == kEtiquetaProdutos && lbMer->count() == 0) tAbrir->start();
}

void tRelEtiMer::SalvarIndiceLayout() {
  if (!mostrado_) return;
  TIni ini(kIniForm);
  ini.WriteInteger(QStringLiteral("geral"), QStringLiteral("Layout"), cbTipEti->currentIndex());
  ini.Gravar();
}

void tRelEtiMer::lbMerClick() {
  QListWidgetItem* item = lbMer->currentItem();
  if (!item) return;
  const QStringList f = SepararLinhaEtiqueta(item->text(), kCamposLinhaProduto);
  if (!camposItem_.isEmpty() && camposItem_.value(0) == f[0] && eCodBar->text() == f[2]) return;
  camposItem_ = f;
  eQua->setText(f[1]);
  eCodBar->setText(f[2]);
  eMer->setText(f[3]);
  eValVen->setText(f[5].trimmed());
  eMar->setText(f[15]);
  eTamanhos->setText(f[17]);
  ePadroes->setText(f[18]);
}

void tRelEtiMer::BitBtn2Click() {
  const int atual = lbMer->currentRow();
  if (atual < 0 || camposItem_.isEmpty()) return;
  QStringList f = camposItem_;
  f[1] = eQua->text().trimmed();
  f[3] = eMer->text();
  f[5] = PrecoLinhaEtiqueta(ConverterReal(eValVen->text()));
  f[15] = eMar->text();
  f[17] = eTamanhos->text();
  f[18] = ePadroes->text();
  lbMer->item(atual)->setText(JuntarCamposEtiqueta(f));
  lbMer->item(atual)->setCheckState(Qt::Checked);
  camposItem_.clear();
  if (atual + 1 < lbMer->count()) {
    lbMer->setCurrentRow(atual + 1);
    lbMerClick();
  } else {
    lbMer->setCurrentRow(-1);
    lbMer->clearSelection();
  }
  SomarQtdeEtiqueta();
}

void tRelEtiMer::LimparListaClick() {
  if (ExibirMensagem(QStringLiteral("Limpar Lista"), QStringLiteral("Confirma excluir todos os itens?"), 2, 2) == 1)
    ListaAtual()->clear();
  SomarQtdeEtiqueta();
}

void tRelEtiMer::ExcluirClick() {
  QListWidget* lista = ListaAtual();
  if (QListWidgetItem* item = lista->currentItem(); item && item->isSelected()) delete item;
  SomarQtdeEtiqueta();
}

void tRelEtiMer::bInsFunClick() {
  for (;;) {
    eQuaEti->setText(QStringLiteral("1"));
    eCodVen->Clear();
    if (ExibirPainelModal(pInsFun, QStringLiteral("Inserir funcionário"), QStringLiteral("fInsFun")) != mrOk) return;
    int quantidade = 0;
    if (!LerInteiro(eQuaEti->text().trimmed(), quantidade) || quantidade <= 0) {
      ExibirMensagem(QStringLiteral("Não pode inserir."), QStringLiteral("Quantidade de etiqueta está incorreta."), 1, 1);
      continue;
    }
    const QString descricao = eCodVen->Descricao();
    if (eCodVen->Text().trimmed().isEmpty() || descricao.contains(QStringLiteral("não encontrado"))) {
      ExibirMensagem(QStringLiteral("Não pode inserir."), QStringLiteral("Funcionário não foi encontrado."), 1, 1);
      continue;
    }
    const qsizetype traco = descricao.indexOf(u'-');
    const QString nome = descricao.mid(traco + 2).left(100);
    AcrescentarLinha(lbFun, MontarLinhaFuncionario(eCodVen->Text().trimmed(), nome, QString::number(quantidade)));
    SomarQtdeEtiqueta();
  }
}

void tRelEtiMer::LigarEventos() {
  const auto clique = [this](QPushButton* b, auto acao) { connect(b, &QPushButton::clicked, this, acao); };
  clique(bIns, [this] { bInsClick(); });
  clique(Button2, [this] { bInsClick(); });
  for (QPushButton* b : {SpeedButton2, SpeedButton3, SpeedButton4})
    clique(b, [this, b] { ImportarDocumento(b->property("Tag").toInt()); });
  clique(bInsFun, [this] { bInsFunClick(); });
  for (QPushButton* b : {SpeedButton1, SpeedButton5, SpeedButton6}) clique(b, [this] { ExcluirClick(); });
  for (const char* nome : {"bLimMer", "bLimEta", "bLimFun", "bLimMal"})
    clique(findChild<QPushButton*>(QLatin1String(nome)), [this] { LimparListaClick(); });
  clique(BitBtn2, [this] { BitBtn2Click(); });
  for (QPushButton* b : {Button4, Button5, Button6}) clique(b, [this] { Button4Click(true); });
  clique(bFec, [this] { Close(); });
  clique(BitBtn1, [this] { ImprimirConfiguracaoClick(); });
  clique(bReg, [this] { ImprimirReguaClick(); });
  clique(Button1, [this] { GerarArquivoClick(); });
  for (QListWidget* lista : {lbMer, lbEta, lbFun})
    connect(lista, &QListWidget::itemChanged, this, [this] { SomarQtdeEtiqueta(); });
  connect(lbMer, &QListWidget::itemClicked, this, [this] { lbMerClick(); });
  connect(lbMer, &QListWidget::currentRowChanged, this, [this] { lbMerClick(); });
  connect(findChild<QPushButton*>(QStringLiteral("bConFun")), &QPushButton::clicked, this,
          [this] { FecharComResultado(*FormularioDe(pInsFun), mrOk); });
  connect(findChild<QPushButton*>(QStringLiteral("bTerFun")), &QPushButton::clicked, this,
          [this] { FecharComResultado(*FormularioDe(pInsFun), mrCancel); });
  connect(tAbrir, &QTimer::timeout, this, [this] {
    if (isVisible() && Tipo() == kEtiquetaProdutos && lbMer->count() == 0) bInsClick();
  });
  LigarLayouts();
}
