// The wizard's form: its lists and panels, and opening it on a table.
#include "reports/engine/arel_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include "foundation/db/dataset.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/ini/perfil.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/saidas.h"
#include "ui_arel_form.h"

namespace {
void ListarImpressoras(QComboBox* lista, const QStringList& impressoras) {
  lista->clear();
  lista->addItems(impressoras);
  lista->setCurrentIndex(-1);
}
}  // namespace

TAssRel::TAssRel(QWidget* dono) : TForm(dono) {
  p = new Consulta(this);
  p->setObjectName(QStringLiteral("p"));
  p->OnCalcFields = [this](TDataSet& ds) {
    if (!CalculosDesligados) pCalcFields(ds);
  };
  Ui::TAssRel ui;
  ui.setupUi(this);
  lbRel = ui.lbRel;
  mDes = ui.mDes;
  eNom = ui.eNom;
  lbImpOri = ui.lbImpOri;
  lbImpEsc = ui.lbImpEsc;
  lbClaOri = ui.lbClaOri;
  lbClaEsc = ui.lbClaEsc;
  lbCamCon = ui.lbCamCon;
  lbCon = ui.lbCon;
  rgSepCad = ui.rgSepCad;
  rgTipRel = ui.rgTipRel;
  rgTipCab = ui.rgTipCab;
  eLinFic = ui.eLinFic;
  eEntLin = ui.eEntLin;
  eConCab = ui.eConCab;
  eCabFic = ui.eCabFic;
  eTirCon = ui.eTirCon;
  mRodFic = ui.mRodFic;
  pcAss = ui.pcAss;
  pcGru = ui.pcGru;
  cbCamCal = ui.cbCamCal;
  pParGer1 = ui.pParGer1;
  sbParGer = ui.sbParGer;
  pOndImp = ui.pOndImp;
  tsOnd = ui.tsOnd;
  pSaiArq = ui.pSaiArq;
  pSaiMat = ui.pSaiMat;
  pSaiJat = ui.pSaiJat;
  rgSai = ui.rgSai;
  eArq = ui.eArq;
  eNumColArq = ui.eNumColArq;
  eNumLinArq = ui.eNumLinArq;
  eImpMat = ui.eImpMat;
  lDriMat = ui.lDriMat;
  cbCon = ui.cbCon;
  eCodAsc = ui.eCodAsc;
  eNumColMat = ui.eNumColMat;
  eNumLinMat = ui.eNumLinMat;
  eImpJat = ui.eImpJat;
  lDriJat = ui.lDriJat;
  eTamCar = ui.eTamCar;
  udTamCar = ui.udTamCar;
  pCor = ui.pCor;
  eNumColJat = ui.eNumColJat;
  eNumLinJat = ui.eNumLinJat;
  cbNeg = ui.cbNeg;
  cbEjeFin = ui.cbEjeFin;
  bGraRef = ui.bGraRef;
  bSim = ui.bSim;
  bNao = ui.bNao;
  eSelect = ui.eSelect;
  eTabela = ui.eTabela;
  eCondicao = ui.eCondicao;
  eOrdem = ui.eOrdem;
  eTamanho = ui.eTamanho;
  eDescricao = ui.eDescricao;
  eFormato = ui.eFormato;

  rgSepCad->SetItems({QStringLiteral("Nenhum"), QStringLiteral("Pular Linha"), QStringLiteral("Tracejado")});
  rgTipRel->SetItems({QStringLiteral("Listagem"), QStringLiteral("Ficha"), QStringLiteral("Etiqueta")});
  rgTipCab->SetItems({QStringLiteral("Comum"), QStringLiteral("por Ficha"), QStringLiteral("Nenhum")});
  rgSai->SetItems({QStringLiteral("Arquivo texto"), QStringLiteral("Modo Texto"), QStringLiteral("Modo Gráfico")});
  rgSepCad->SetItemIndex(0);
  rgTipRel->SetItemIndex(0);
  rgTipCab->SetItemIndex(0);
  rgSai->SetItemIndex(-1);
  sbParGer->setWidget(new QWidget);
  sbParGer->widget()->setObjectName(QStringLiteral("qt_parametros"));
  sbParGer->widget()->resize(400, 10);

  pcAss->setCurrentIndex(0);
  pSaiArq->hide();
  pSaiMat->hide();
  pSaiJat->hide();
  const QStringList impressoras = ImpressorasInstaladas();
  ListarImpressoras(eImpMat, impressoras);
  ListarImpressoras(eImpJat, impressoras);
  DefinirCor(0);
  mVis = new QPlainTextEdit(this);
  mVis->setObjectName(QStringLiteral("mVis"));
  mVis->setReadOnly(true);
  mVis->setLineWrapMode(QPlainTextEdit::NoWrap);
  mVis->setToolTip(QStringLiteral("Pressione ESC para fechar, CTRL+P para imprimir"));
  mVis->hide();
  mVis->installEventFilter(this);
  LigarPaginas();

  for (int i = 0; i < 3; ++i) connect(rgSai->Botao(i), &QAbstractButton::toggled, this, [this] { rgSaiClick(); });
  connect(eImpMat, &QComboBox::currentIndexChanged, this, [this] { eImpMatChange(); });
  connect(eImpJat, &QComboBox::currentIndexChanged, this, [this] { eImpJatChange(); });
  connect(udTamCar, &QSpinBox::valueChanged, this, [this](int v) { eTamCar->setText(QString::number(v)); });
  connect(bGraRef, &QPushButton::clicked, this, [this] { ImprimirGradeReferencia(); });
  // OK and Cancelar close whatever dialog holds the panel.
  connect(bSim, &QPushButton::clicked, this, [this] {
    if (auto* f = qobject_cast<TForm*>(bSim->window())) f->SetModalResult(mrOk);
  });
  connect(bNao, &QPushButton::clicked, this, [this] {
    if (auto* f = qobject_cast<TForm*>(bNao->window())) f->SetModalResult(mrCancel);
  });
}

TAssRel::~TAssRel() = default;

void TAssRel::Preparar(const QString& diretorio, const QString& nome, const QString& titulo, const QString& tabela) {
  vCaption = titulo;
  vDir = diretorio;
  vTabela = std::make_unique<Tabela>();
  vTabela->SetTableName(tabela);
  vTabela->Open();
  p->SetConnection(vTabela->Connection());
  vNomTab = tabela.toUpper().remove(QStringLiteral(".DB"));
  if (!iniTab) iniTab = std::make_unique<LeituraDicionario>();
  ini = std::make_unique<TPerfil>(QStringLiteral("\\ini\\") + nome);
  CarregarRelatorios();
  ListarCampos();
}

// The available order, printed, condition and group-result lists.
void TAssRel::ListarCampos() {
  QStringList itens;
  InserirCamposOriginais(itens, 1);
  lbClaOri->clear();
  lbClaOri->addItems(itens);
  InserirCamposOriginais(itens, 0);
  lbImpOri->clear();
  lbImpOri->addItems(itens);
  lbCon->clear();
  InserirCamposOriginais(itens, 3);
  lbCamCon->clear();
  lbCamCon->addItems(itens);
  InserirCamposOriginais(itens, 0);
  cbCamCal->clear();
  cbCamCal->addItems(itens);
}

QString ParteEntrada(const QString& entrada, int i) { return entrada.section(u'|', i, i); }

bool TAssRel::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == mVis && evento->type() == QEvent::KeyPress && TeclaPrevia(static_cast<QKeyEvent*>(evento))) return true;
  // While the preview is shown it keeps the focus: leaving it comes back.
  if (objeto == mVis && evento->type() == QEvent::FocusOut && mVis->isVisible())
    QTimer::singleShot(0, mVis, [this] {
      if (mVis->isVisible()) mVis->setFocus();
    });
  return TForm::eventFilter(objeto, evento);
}
