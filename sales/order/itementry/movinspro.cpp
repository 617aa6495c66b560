#include "sales/order/itementry/movinspro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "foundation/geral/pesquisar_tabela.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/opcoes_vendas.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/filtro.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/itementry/opcoes_itementry.h"

namespace {
// A band under construction: a frame of its design height whose controls
// sit left to right.
class BandaInsPro {
public:
  BandaInsPro(QWidget* dono, const char* nome, int altura) : banda_(new QFrame(dono)) {
    banda_->setObjectName(QLatin1String(nome));
    banda_->setProperty("Tag", altura);
    banda_->setFixedHeight(altura);
    layout_ = new QHBoxLayout(banda_);
    layout_->setContentsMargins(4, 1, 4, 1);
    layout_->setSpacing(4);
  }
  QFrame* Banda() const { return banda_; }
  // A caption is the buddy label of the control that follows it, so that
  // screen readers find the control by it.
  QLabel* Rotulo(const QString& texto, const char* nome = nullptr) {
    auto* l = new QLabel(texto, banda_);
    l->setObjectName(nome ? QLatin1String(nome) : QStringLiteral("qt_rotulo"));
    layout_->addWidget(l);
    rotuloPendente_ = texto.isEmpty() ? nullptr : l;
    return l;
  }
  // A caption drawn after its control (a unit such as "%").
  QLabel* RotuloApos(const QString& texto, QWidget* controle) {
    QLabel* l = Rotulo(texto);
    l->setBuddy(controle);
    rotuloPendente_ = nullptr;
    return l;
  }
  template <class T>
  T* Com(T* w, const char* nome, int largura = 0) {
    w->setParent(banda_);
    w->setObjectName(QLatin1String(nome));
    if (largura > 0) w->setFixedWidth(largura);
    layout_->addWidget(w);
    if (rotuloPendente_ && !w->isHidden()) rotuloPendente_->setBuddy(w);
    rotuloPendente_ = nullptr;
    return w;
  }
  QLineEdit* Edit(const char* nome, int largura = 0, bool somenteLeitura = false) {
    auto* e = Com(new QLineEdit, nome, largura);
    e->setReadOnly(somenteLeitura);
    return e;
  }
  void Fim() { layout_->addStretch(1); }

private:
  QFrame* banda_;
  QHBoxLayout* layout_;
  QLabel* rotuloPendente_ = nullptr;
};

int TamanhoReferenciaInsPro() {
  const int tamanho = TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("codbar"));
  return tamanho > 0 ? tamanho : 23;
}
}  // namespace

TmovInsPro::TmovInsPro(QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("movInsPro"));
  SetCaption(QStringLiteral("Produto"));
  KeyPreview = true;
  Filtro = new tFiltro(this);
  Filtro->setObjectName(QStringLiteral("Filtro"));
  tMer = new Tabela(this);
  tMer->setObjectName(QStringLiteral("tMer"));
  tSecMer = new Consulta(this);
  tSecMer->setObjectName(QStringLiteral("tSecMer"));
  tSecMer->SetConnection(Conexao);
  tSecMer->SQL << QStringLiteral("select * from secmer where cod = :cod");
  CriarComponentes();
  LigarEventos();
  vDesIte = DireitoDoUsuario(Pg.gCodUsuario, QStringLiteral("CadPedSai.DesIte")) == DireitoUsuario::Concedido;
  OnShow = [this](TForm&) { PrepararExibicao(); };
  OnKeyDown = [this](TForm&, int& tecla, Qt::KeyboardModifiers estado) { TeclaPrevia(tecla, estado); };
  OnKeyPress = [this](TForm&, QChar& c) {
    if (vLimparTecla) {
      c = QChar();
      vLimparTecla = false;
    }
  };
  ArrumarBandas();
}

TmovInsPro::~TmovInsPro() = default;

void TmovInsPro::CriarComponentes() {
  const int tamanho = TamanhoReferenciaInsPro();
  {
    BandaInsPro b(this, "pCodMer", 26);
    lCodMer = b.Rotulo(QStringLiteral("Referência:"), "lCodMer");
    eCodMer = b.Com(new TEditCodBarra, "eCodMer", 10 * qMin(tamanho, 14) + 6);
    eCodMer->setMaxLength(tamanho);
    MarcarCaixaDeReferencia(eCodMer);
    eMer = b.Edit("eMer", 0, true);
    cbAlt = b.Com(new QCheckBox(QStringLiteral("Manual:")), "cbAlt");
    cbAlt->setToolTip(QStringLiteral("Ao passar o leitor, NÃO confirma a tela automaticamente"));
    eUni = b.Edit("eUni", 30, true);
    pCodMer = b.Banda();
  }
  {
    BandaInsPro b(this, "pPad", 26);
    lPad = b.Rotulo(QStringLiteral("Cor/Padrão:"), "lPad");
    eCodPad = b.Edit("eCodPad", 60);
    eCodPad->setProperty(PropriedadeTabelaPesquisa, QStringLiteral("PadMer"));
    eCodPad->setMaxLength(6);
    ePad = b.Edit("ePad", 140, true);
    b.Rotulo(QStringLiteral("Cores Disponíveis:"));
    lPadDis = b.Rotulo(QString(), "lPadDis");
    b.Fim();
    pPad = b.Banda();
  }
  {
    BandaInsPro b(this, "pGra", 26);
    b.Rotulo(QStringLiteral("Grade:"));
    eCodGra = b.Edit("eCodGra", 40);
    b.Fim();
    pGra = b.Banda();
  }
  {
    BandaInsPro b(this, "pTam", 26);
    lTam = b.Rotulo(QStringLiteral("Tamanho:"), "lTam");
    eTam = b.Edit("eTam", 50);
    eTam->setMaxLength(4);
    b.Rotulo(QStringLiteral("Tamanhos Disponíveis:"));
    lTamDis = b.Rotulo(QString(), "lTamDis");
    b.Fim();
    pTam = b.Banda();
  }
  {
    BandaInsPro b(this, "pCon", 26);
    b.Rotulo(QStringLiteral("Conjunto:"));
    eCon = b.Edit("eCon", 200, true);
    eCodMer_n1 = b.Com(new TEditCodBarra, "eCodMer_n1", 120);
    eCodMer_n1->Latencia = 120;
    MarcarCaixaDeReferencia(eCodMer_n1);
    b.Fim();
    pCon = b.Banda();
    // Only the sets mode shows it; shown, it fills the quantities from the sets.
    pCon->hide();
  }
  {
    BandaInsPro b(this, "pDadPro", 26);
    b.Rotulo(QStringLiteral("Marca:"));
    eMar = b.Edit("eMar", 120, true);
    b.Rotulo(QStringLiteral("Descr. Fornec.:"));
    eRefFor = b.Edit("eRefFor", 0, true);
    pDadPro = b.Banda();
  }
  {
    BandaInsPro b(this, "pValVenTab", 26);
    b.Rotulo(QStringLiteral("Vlr Venda Tab.:"));
    cbValVen = b.Com(new QComboBox, "cbValVen", 120);
    b.Fim();
    pValVenTab = b.Banda();
  }
  {
    BandaInsPro b(this, "pDes", 26);
    b.Rotulo(QStringLiteral("Vlr Venda Atual:"));
    eValVenAtu = b.Edit("eValVenAtu", 80);
    ePorDes = b.Edit("ePorDes", 50);
    b.RotuloApos(QStringLiteral("%"), ePorDes);
    eValPorDes = b.Edit("eValPorDes", 70, true);
    b.Rotulo(QStringLiteral("R$:"));
    eValDes = b.Edit("eValDes", 70);
    eValTotDes = b.Edit("eValTotDes", 70, true);
    eValTotDes->hide();
    b.Fim();
    pDes = b.Banda();
  }
  {
    BandaInsPro b(this, "pValVen", 26);
    lVal = b.Rotulo(QStringLiteral("Vlr Venda:"), "lVal");
    eVal = b.Edit("eVal", 90);
    b.Fim();
    pValVen = b.Banda();
  }
  {
    BandaInsPro b(this, "pNovValVen", 26);
    b.Rotulo(QStringLiteral("Novo Vlr Venda:"));
    eNovValVen = b.Edit("eNovValVen", 90);
    b.Rotulo(QStringLiteral("Descr. Forn:"));
    eNovDesFor = b.Edit("eNovDesFor");
    pNovValVen = b.Banda();
    pNovValVen->hide();
  }
  {
    BandaInsPro b(this, "pComValCus", 26);
    lPorCom = b.Rotulo(QStringLiteral("Comissão:"), "lPorCom");
    ePorCom = b.Edit("ePorCom", 60);
    lValCus = b.Rotulo(QStringLiteral("Vlr Custo:"), "lValCus");
    eValCus = b.Edit("eValCus", 90);
    b.Fim();
    pComValCus = b.Banda();
  }
  {
    BandaInsPro b(this, "pFatCon", 26);
    b.Rotulo(QStringLiteral("Qtde Forneced.:"));
    eQuaFor = b.Edit("eQuaFor", 60);
    b.Rotulo(QStringLiteral("Fator Conv.:"));
    eFatConUni = b.Edit("eFatConUni", 60, true);
    eUniFor = b.Edit("eUniFor", 30, true);
    b.Rotulo(QStringLiteral("Vlr Fornecedor:"));
    eValFor = b.Edit("eValFor", 80);
    b.Fim();
    pFatCon = b.Banda();
  }
  {
    BandaInsPro b(this, "pInsImpIpi", 26);
    eBasCalIpi = b.Edit("eBasCalIpi", 80);
    eBasCalIpi->hide();
    ePorBasCalIpi = b.Edit("ePorBasCalIpi", 40);
    ePorBasCalIpi->setText(QStringLiteral("100"));
    ePorBasCalIpi->hide();
    b.Rotulo(QStringLiteral("Alíquota IPI:"));
    eAliIpi = b.Edit("eAliIpi", 50);
    b.Rotulo(QStringLiteral("Vlr Imposto:"));
    eValImpIpi = b.Edit("eValImpIpi", 70, true);
    b.Rotulo(QStringLiteral("Cst:"));
    eCodSitTriIpi = b.Edit("eCodSitTriIpi", 40);
    eCodSitTriIpi->setProperty(PropriedadeTabelaPesquisa, QStringLiteral("TriIpi"));
    b.Fim();
    pInsImpIpi = b.Banda();
  }
  {
    BandaInsPro b(this, "pInsImpIcm", 26);
    eBasCalIcm = b.Edit("eBasCalIcm", 80);
    eBasCalIcm->hide();
    ePorBasCalIcm = b.Edit("ePorBasCalIcm", 40);
    ePorBasCalIcm->setText(QStringLiteral("100"));
    ePorBasCalIcm->hide();
    b.Rotulo(QStringLiteral("Alíquota ICMSST:"));
    eAliIcm = b.Edit("eAliIcm", 50);
    b.Rotulo(QStringLiteral("Vlr Imposto:"));
    eValImpIcm = b.Edit("eValImpIcm", 70, true);
    b.Rotulo(QStringLiteral("Cst:"));
    eCodSitTriIcmSubTri = b.Edit("eCodSitTriIcmSubTri", 40);
    eCodSitTriIcmSubTri->setProperty(PropriedadeTabelaPesquisa, QStringLiteral("TriIcm"));
    b.Fim();
    pInsImpIcm = b.Banda();
  }
  {
    BandaInsPro b(this, "pQua", 26);
    b.Rotulo(QStringLiteral("Qtde.:"));
    eQua = b.Edit("eQua", 10 * 8 + 6);
    b.Fim();
    pQua = b.Banda();
  }
  {
    BandaInsPro b(this, "pNumLot", 26);
    b.Rotulo(QStringLiteral("Lote:"));
    eNumLot = b.Edit("eNumLot", 200);
    eNumLot->setMaxLength(30);
    b.Fim();
    pNumLot = b.Banda();
  }
  {
    BandaInsPro b(this, "pDesIte", 50);
    b.Rotulo(QStringLiteral("Descr:"));
    mDesIte = b.Com(new QPlainTextEdit, "mDesIte");
    pDesIte = b.Banda();
  }
  {
    BandaInsPro b(this, "pQuaTam", 84);
    b.Rotulo(QStringLiteral("Tamanhos:"));
    sgQua = b.Com(new QTableWidget(3, 1), "sgQua");
    sgQua->setProperty("FixedRows", 2);
    sgQua->horizontalHeader()->hide();
    sgQua->verticalHeader()->hide();
    sgQua->horizontalHeader()->setDefaultSectionSize(47);
    sgQua->verticalHeader()->setDefaultSectionSize(18);
    sgQua->setRowHidden(0, true);
    sgQua->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    b.Rotulo(QStringLiteral("Qtd Total:"));
    lQuaTot = b.Rotulo(QStringLiteral("0"), "lQuaTot");
    pQuaTam = b.Banda();
    lSeta = new QLabel(QStringLiteral("▲"), pQuaTam);
    lSeta->setObjectName(QStringLiteral("Bmp"));
    lSeta->hide();
  }
  {
    BandaInsPro b(this, "pBotoes", 32);
    b.Fim();
    bTer = b.Com(new QPushButton(QStringLiteral("Terminar")), "bTer");
    bAdi = b.Com(new QPushButton(QStringLiteral("Adicionar")), "bAdi");
    bAdi->setEnabled(false);
    pBotoes = b.Banda();
  }
  tSeta = new QTimer(this);
  tSeta->setObjectName(QStringLiteral("tSeta"));
  tSeta->setInterval(100);
  resize(560, height());
}

// A band put aside is also hidden: squeezed to its one pixel, its boxes
// would still stand there, cut, for a screen reader to announce.
void TmovInsPro::AtivarBanda(QFrame* banda, bool ativa) {
  banda->setEnabled(ativa);
  banda->setFixedHeight(ativa ? banda->property("Tag").toInt() : 1);
  banda->setVisible(ativa);
}

void TmovInsPro::ArrumarBandas() {
  int y = 0;
  for (QFrame* b : {pCodMer, pPad, pGra, pTam, pCon, pDadPro, pValVenTab, pDes, pValVen, pNovValVen, pComValCus,
                    pFatCon, pInsImpIpi, pInsImpIcm, pQua, pNumLot, pDesIte, pQuaTam, pBotoes}) {
    if (b->isHidden()) continue;
    b->setGeometry(0, y, width(), b->height());
    y += b->height();
  }
  setFixedHeight(y);
}

bool TmovInsPro::ModoGrade() const {
  const tRegCliCad& empresa = RegCli.Cadastro[EmpresaAtual];
  return empresa.CadMer_Tamanho && !TipMov.isEmpty() && !Alterando &&
         DireitoDoUsuario(Pg.gCodUsuario, TipMov + QStringLiteral(".VisGra")) == DireitoUsuario::Concedido;
}

void TmovInsPro::PrepararExibicao() {
  const tRegCliCad& empresa = RegCli.Cadastro[EmpresaAtual];
  const bool grade = ModoGrade();
  const bool tamanhos = empresa.CadMer_Tamanho;
  const auto direito = [](const QString& chave) {
    return DireitoDoUsuario(Pg.gCodUsuario, chave) == DireitoUsuario::Concedido;
  };
  eVal->setEnabled(vMudValUni);
  sgQua->setRowCount(3);
  sgQua->setColumnCount(1);
  for (int l = 0; l < 3; ++l) sgQua->setItem(l, 0, new QTableWidgetItem);
  sgQua->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (QLineEdit* e : {static_cast<QLineEdit*>(eCodMer), eCodPad, eTam}) e->setReadOnly(Alterando);
  AtivarBanda(pPad, empresa.CadMer_Padrao);
  AtivarBanda(pValVenTab, UsaListaTabelasPreco());
  const bool desconto = TipMov == QLatin1String("CadPedSai") && vDesIte;
  AtivarBanda(pDes, desconto);
  if (desconto) {
    eVal->setEnabled(false);
    eValVenAtu->setEnabled(false);
  }
  AtivarBanda(pTam, tamanhos && !grade);
  AtivarBanda(pGra, tamanhos && grade && UsaGra);
  AtivarBanda(pQuaTam, tamanhos && grade);
  AtivarBanda(pQua, !(tamanhos && grade));
  AtivarBanda(pDadPro, empresa.MovInsProDadPro);
  const bool conversao = (TipMov == QLatin1String("CadPedEnt") || TipMov == QLatin1String("CadReqMat")) &&
                         direito(TipMov + QStringLiteral(".ExiFatCon"));
  AtivarBanda(pFatCon, conversao);
  const bool impostos = TipMov == QLatin1String("CadPedEnt") && direito(QStringLiteral("CadPedEnt.ExiImp"));
  AtivarBanda(pInsImpIpi, impostos);
  AtivarBanda(pInsImpIcm, impostos);
  eUni->setVisible(conversao);
  if (conversao) {
    const int largura = LarguraFormatoItem(ForQua);
    const int w = 10 * (largura > 0 ? largura : 8) + 6;
    eQua->setFixedWidth(w);
    sgQua->horizontalHeader()->setDefaultSectionSize(w);
  }
  AtivarBanda(pDesIte, merAtual_ && merAtual_->utiDes);
  if (!Alterando && !ManterReferencia) {
    eCodMer->clear();
    eMer->clear();
  }
  referenciaBuscada_ = Alterando ? eCodMer->text() : QString();
  if (Alterando && !eCodMer->text().isEmpty()) RefazerGrade(true);
  if (PosicaoPadrao) move(vLef, vTop);
  if (TipMov == QLatin1String("CadPedEnt"))
    lVal->setText(QStringLiteral("Vlr Compra:"));
  else if (TipMov == QLatin1String("CadReqMat"))
    lVal->setText(CadReqMatValCus == 1 ? QStringLiteral("Vlr Custo:") : QStringLiteral("Vlr Terceiros:"));
  else if (TipMov == QLatin1String("CadTraPro"))
    lVal->setText(QStringLiteral("Vlr Serviço:"));
  else
    lVal->setText(QStringLiteral("Vlr Venda:"));
  ArrumarBandas();
  eCodMer->setFocus();
}

void TmovInsPro::PosicionarMercadoria(int cod) {
  if (emBusca_ && cod == merPosicionado_ && tMer->Active()) return;
  if (emBusca_) merPosicionado_ = cod;
  if (!tMer->Active()) {
    tMer->SetConnection(Conexao);
    tMer->SetTableName(QStringLiteral("mercador"));
    tMer->SetIndexFieldNames(QStringLiteral("cod"));
    tMer->Open();
  }
  tMer->Locate(QStringLiteral("cod"), cod);
  // The variant's section, for callers that charge labour by section kind.
  if (!RegCli.Cadastro[EmpresaAtual].MaoObrPedSai) return;
  tSecMer->Close();
  tSecMer->SetParam(QStringLiteral("cod"), tMer->FieldByName(QStringLiteral("codsecmer"))->Value());
  tSecMer->Open();
}
