#include "fiscal/sped/contribuicoes/mpiscof.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>

#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/creditos_anteriores_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/gerador_efd_piscof.h"
#include "fiscal/sped/contribuicoes/listas_piscof.h"
#include "fiscal/sped/icmsipi/envio_contador_efd.h"
#include "foundation/arquivos/pastas.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/digitacao.h"
#include "foundation/ui/mascara.h"
#include "foundation/ui/paineis.h"
#include "ui_mpiscof.h"

namespace {
const char kNaoPodeGerar[] = "Não pode gerar";
const char kNaoSalvoPisCof[] = "O arquivo da Escrituração Fiscal Digital PIS/COFINS não foi salvo.";
const char kLucroPresumido[] = "Preencha o regime do lucro presumido.";
const char kReciboAnterior[] = "Preencha o número do recibo da escrituração que deseja retificar.";

// The contribution codes drawn as "code - description" in the open list.
class DesenhoConSocApu : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& valor, const QLocale& local) const override {
    const QString codigo = QStyledItemDelegate::displayText(valor, local);
    const QString descricao = DescricaoConSocApu(codigo);
    return descricao.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + descricao;
  }
};

void Itens(QComboBox* c, const QStringList& itens, int indice) {
  c->clear();
  c->addItems(itens);
  c->setCurrentIndex(indice);
}

EmitenteEfdPisCof LerEmitentePisCof() {
  const TIni ini(Pg.ArqNFe.isEmpty() ? QStringLiteral("\\NFe\\NFe.ini") : Pg.ArqNFe);
  auto ler = [&](const char* chave) { return ini.ReadString(QStringLiteral("emitente"), QLatin1String(chave)); };
  return {ler("razaosocial"), ler("cnpj"), ler("ie"), ler("uf"), ler("codcidade")};
}

// The whole codes of a comma list; false when a piece is not one.
bool ListaCodigosPisCof(const QString& texto, QList<int>& codigos) {
  codigos.clear();
  if (texto.trimmed().isEmpty()) return true;
  for (const QString& parte : texto.split(u',')) {
    bool ok = false;
    const int codigo = parte.trimmed().toInt(&ok);
    if (!ok) return false;
    codigos << codigo;
  }
  return true;
}

// The six-digit revenue code that opens a "code - description" item.
QString CodigoReceitaPisCof(const QString& item) {
  const int traco = item.indexOf(u'-');
  return (traco < 0 ? item : item.left(traco)).trimmed();
}

void CelulaUsoCredito(QTableWidget* grade, int linha, int coluna, const QString& texto, bool editavel) {
  auto* item = new QTableWidgetItem(texto);
  if (!editavel) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  if (coluna >= 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grade->setItem(linha, coluna, item);
}

// The page that holds a control.
QWidget* PaginaDe(QTabWidget* paginas, QWidget* controle) {
  for (int i = 0; i < paginas->count(); ++i)
    if (paginas->widget(i)->isAncestorOf(controle)) return paginas->widget(i);
  return nullptr;
}

bool SaidaDoUsuario(const QEvent* evento) {
  if (evento->type() != QEvent::FocusOut) return false;
  const Qt::FocusReason motivo = static_cast<const QFocusEvent*>(evento)->reason();
  return motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason || motivo == Qt::MouseFocusReason ||
         motivo == Qt::ShortcutFocusReason;
}
}  // namespace

TMovPisCof::TMovPisCof(QWidget* dono) : TForm(dono), estado_(std::make_unique<EstadoEfdPisCof>()) {
  KeyPreview = true;
  Ui::TMovPisCof ui;
  ui.setupUi(this);
  VigiarDigitacao(*this);   // typed into plain boxes, written only when confirmed
  pSpePisCof = ui.pSpePisCof, tabGer = ui.tabGer, tabCon = ui.tabCon, indexDe = ui.indexDe;
  tabConCrePerAnt = ui.tabConCrePerAnt, eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, eCodRecAnt = ui.eCodRecAnt;
  cbGerArq = ui.cbGerArq, cbTipEsc = ui.cbTipEsc, pFor = ui.pFor, eCodFor = ui.eCodFor, eCodCat = ui.eCodCat;
  eCodForSocConPar = ui.eCodForSocConPar, cbSomJurFin = ui.cbSomJurFin;
  lNomEmp = ui.lNomEmp, lCgcEmp = ui.lCgcEmp, lIeEmp = ui.lIeEmp;
  eNomCon = ui.eNomCon, eCpfCon = ui.eCpfCon, eCrcCon = ui.eCrcCon, eEndEsc = ui.eEndEsc, eBaiEsc = ui.eBaiEsc;
  eCgcEsc = ui.eCgcEsc, eCepEsc = ui.eCepEsc, eCodIbgCidEsc = ui.eCodIbgCidEsc, eEmaEsc = ui.eEmaEsc;
  eTelEsc = ui.eTelEsc, eFaxEsc = ui.eFaxEsc, eCodSufEmp = ui.eCodSufEmp, eInsMunEmp = ui.eInsMunEmp;
  eCodRecEmp = ui.eCodRecEmp, cbAtiEmp = ui.cbAtiEmp, cbRegEmp = ui.cbRegEmp, cbSitEsp = ui.cbSitEsp;
  cbLucPre = ui.cbLucPre, cbAprCreCom = ui.cbAprCreCom, cbConSocApu = ui.cbConSocApu, cbIndIncTri = ui.cbIndIncTri;
  cbIndNatPesJur = ui.cbIndNatPesJur, cbCodRecPisPas = ui.cbCodRecPisPas, cbCodRecCof = ui.cbCodRecCof;
  cbImp = ui.cbImp, cbIndTipOpe = ui.cbIndTipOpe, cbIndTipUniVen = ui.cbIndTipUniVen, pImo = ui.pImo;
  dbgConCreAntPis = ui.dbgConCreAntPis, dbgConCreAntCof = ui.dbgConCreAntCof;
  bInsCreAntPis = ui.bInsCreAntPis, bExcCreAntPis = ui.bExcCreAntPis;
  bInsCreAntCof = ui.bInsCreAntCof, bExcCreAntCof = ui.bExcCreAntCof;
  pInsCreAnt = ui.pInsCreAnt, ePerCreAnt = ui.ePerCreAnt, eTipCre = ui.eTipCre;
  eValCreApuPerAnt = ui.eValCreApuPerAnt, eValCreUtiMedDesPerAnt = ui.eValCreUtiMedDesPerAnt, eCgcCed = ui.eCgcCed;
  cbOriCre = ui.cbOriCre, pUtiCreApuPer = ui.pUtiCreApuPer;
  tUtiCreApuPerPis = ui.dbgUtiCreApuPerPis, tUtiCreApuPerCof = ui.dbgUtiCreApuPerCof;
  pPro = ui.pPro, Progresso = ui.Progresso, pbPro = ui.pbPro, bGer = ui.bGer;

  PreencherListas();
  const QString mascaraData = ConverterMascara(QStringLiteral("!99/99/0000;1;_")).qt;
  eDatIni->setInputMask(mascaraData);
  eDatFin->setInputMask(mascaraData);
  ePerCreAnt->setInputMask(ConverterMascara(QStringLiteral("!99/0000;1;_")).qt);
  eCpfCon->setInputMask(ConverterMascara(QStringLiteral("!99999999999;0;_")).qt);
  for (QLineEdit* fone : {eTelEsc, eFaxEsc})
    fone->setInputMask(ConverterMascara(QStringLiteral("!\\(99\\)0000-0000;1;_")).qt);
  const QDate base = Relogio::Hoje().addDays(-30);
  eDatIni->setText(QDate(base.year(), base.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
  eDatFin->setText(QDate(base.year(), base.month(), base.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy")));
  eCodRecAnt->setEnabled(false);
  cbConSocApu->setItemDelegate(new DesenhoConSocApu(cbConSocApu));
  for (QTableWidget* g : {dbgConCreAntPis, dbgConCreAntCof, tUtiCreApuPerPis, tUtiCreApuPerCof}) {
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
  }
  for (QTableWidget* g : {dbgConCreAntPis, dbgConCreAntCof}) {
    g->setColumnCount(5);
    g->setHorizontalHeaderLabels({QStringLiteral("Período"), QStringLiteral("Origem"), QStringLiteral("Tipo"),
                                  QStringLiteral("Crédito apurado"), QStringLiteral("Crédito utilizado")});
    g->horizontalHeader()->setStretchLastSection(true);
  }
  const QStringList colunasUso{QStringLiteral("Tipo"),        QStringLiteral("Origem"),
                               QStringLiteral("CST"),         QStringLiteral("Alíquota"),
                               QStringLiteral("Base"),        QStringLiteral("Crédito apurado"),
                               QStringLiteral("Crédito utilizado")};
  for (QTableWidget* g : {tUtiCreApuPerPis, tUtiCreApuPerCof}) {
    g->setColumnCount(colunasUso.size());
    g->setHorizontalHeaderLabels(colunasUso);
  }
  eCgcCed->hide();
  findChild<QWidget*>(QStringLiteral("lCgcCed"))->hide();
  LigarBotoesPainel(findChild<QPushButton*>(QStringLiteral("bConCreAnt")),
                    findChild<QPushButton*>(QStringLiteral("bCanCreAnt")));
  LigarBotoesPainel(findChild<QPushButton*>(QStringLiteral("bUtiCreApuPerOk")),
                    findChild<QPushButton*>(QStringLiteral("bUtiCreApuPerCan")));

  PrepararFormulario(*this);

  emitente_ = LerEmitentePisCof();
  lNomEmp->setText(emitente_.razaoSocial);
  lCgcEmp->setText(emitente_.cnpj);
  lIeEmp->setText(emitente_.ie);
  const tRegCliCad& empresa = RegCli.Cadastro[EmpresaAtual];
  pFor->setVisible(empresa.Loteamento);
  eCodCat->setVisible(empresa.Imobiliario());
  eCodForSocConPar->setVisible(cbIndNatPesJur->currentIndex() == kNaturezaScp);
  RefazerListasRegime(true);
  cbSomJurFin->setChecked(cbRegEmp->currentIndex() == 0);
  pImo->setVisible(cbAtiEmp->currentIndex() == kAtividadeImobiliaria);

  connect(bGer, &QPushButton::clicked, this, [this] { bGerClick(); });
  connect(cbAtiEmp, &QComboBox::currentIndexChanged, this, [this] { AtividadeMudou(); });
  connect(cbRegEmp, &QComboBox::currentIndexChanged, this, [this] { RegimeMudou(); });
  connect(cbTipEsc, &QComboBox::currentIndexChanged, this, [this] { TipoEscrituracaoMudou(); });
  connect(cbIndNatPesJur, &QComboBox::currentIndexChanged, this,
          [this] { eCodForSocConPar->setVisible(cbIndNatPesJur->currentIndex() == kNaturezaScp); });
  connect(cbOriCre, &QComboBox::currentIndexChanged, this, [this] {
    eCgcCed->setVisible(cbOriCre->currentIndex() == 1);
    findChild<QWidget*>(QStringLiteral("lCgcCed"))->setVisible(cbOriCre->currentIndex() == 1);
  });
  connect(bInsCreAntPis, &QPushButton::clicked, this, [this] { InserirCredito(true); });
  connect(bInsCreAntCof, &QPushButton::clicked, this, [this] { InserirCredito(false); });
  connect(bExcCreAntPis, &QPushButton::clicked, this, [this] { ExcluirCredito(true); });
  connect(bExcCreAntCof, &QPushButton::clicked, this, [this] { ExcluirCredito(false); });
  for (QWidget* w : {static_cast<QWidget*>(cbLucPre), static_cast<QWidget*>(cbTipEsc),
                     static_cast<QWidget*>(eCodRecAnt), static_cast<QWidget*>(eDatIni),
                     static_cast<QWidget*>(eDatFin)})
    w->installEventFilter(this);
  OnShow = [this](TForm&) {
    pSpePisCof->setCurrentWidget(tabGer);
    eDatIni->setFocus();
  };
  estado_->passo = [this](const QString& texto) {
    Progresso->setText(texto);
    pbPro->setValue(0);
  };
  estado_->usarCreditos = [this](QList<UsoCreditoEfd>& pis, QList<UsoCreditoEfd>& cofins) {
    return UsarCreditos(pis, cofins);
  };
  estado_->avancar = [this] {
    if (pbPro->value() >= pbPro->maximum()) pbPro->setMaximum(pbPro->maximum() * 2);
    pbPro->setValue(pbPro->value() + 1);
  };
}

TMovPisCof::~TMovPisCof() = default;

// Every list starts on its first item until the user has kept a choice.
void TMovPisCof::PreencherListas() {
  Itens(cbGerArq, {QStringLiteral("Com informações"), QStringLiteral("Sem informações")}, 0);
  Itens(cbTipEsc, {QStringLiteral("Original"), QStringLiteral("Retificadora")}, 0);
  Itens(cbAtiEmp,
        {QStringLiteral("Industrial ou equiparado a industrial"), QStringLiteral("Prestador de serviços"),
         QStringLiteral("Comércio"), QStringLiteral("Financeira"), QStringLiteral("Imobiliária"), QStringLiteral("Outros")},
        0);
  Itens(cbRegEmp, {QStringLiteral("Lucro real"), QStringLiteral("Lucro presumido")}, 0);
  Itens(cbSitEsp,
        {QStringLiteral("Abertura"), QStringLiteral("Cisão"), QStringLiteral("Fusão"), QStringLiteral("Incorporação"),
         QStringLiteral("Encerramento"), QStringLiteral("Nenhuma")},
        0);
  Itens(cbLucPre, {QStringLiteral("Nenhum"), QStringLiteral("Regime de caixa"), QStringLiteral("Regime de competência")},
        0);
  Itens(cbAprCreCom,
        {QStringLiteral("Nenhuma"), QStringLiteral("Método de Apropriação Direta"),
         QStringLiteral("Método de Rateio Proporcional (Receita Bruta)")},
        0);
  Itens(cbIndNatPesJur,
        {QStringLiteral("Pessoa jurídica em geral (não participante de SCP como sócia ostensiva)"),
         QStringLiteral("Sociedade cooperativa (não participante de SCP como sócia ostensiva)"),
         QStringLiteral("Entidade sujeita ao PIS/Pasep exclusivamente com base na Folha de Salários"),
         QStringLiteral("Pessoa jurídica em geral participante de SCP como sócia ostensiva"),
         QStringLiteral("Sociedade cooperativa participante de SCP como sócia ostensiva"),
         QStringLiteral("Sociedade em Conta de Participação - SCP")},
        0);
  Itens(cbCodRecPisPas, CodigosReceitaPis(), 0);
  Itens(cbCodRecCof, CodigosReceitaCofins(), 0);
  Itens(cbImp, {QStringLiteral("Normal - DI"), QStringLiteral("Simplificada - DSI")}, 0);
  Itens(cbIndTipOpe,
        {QStringLiteral("Venda a Vista de Unidade Concluída"), QStringLiteral("Venda a Prazo de Unidade Concluída"),
         QStringLiteral("Venda a Vista de Unidade em Construção"), QStringLiteral("Venda a Prazo de Unidade em Construção"),
         QStringLiteral("Outras")},
        0);
  Itens(cbIndTipUniVen,
        {QStringLiteral("Terreno adquirido para venda"), QStringLiteral("Terreno decorrente de loteamento "),
         QStringLiteral("Lote oriundo de desmembramento de terreno"),
         QStringLiteral("Unidade resultante de incorporação imobiliária"),
         QStringLiteral("Prédio construído/em construção para venda"), QStringLiteral("Outras")},
        0);
  Itens(cbOriCre,
        {QStringLiteral("01-Decorrente de operações próprias"), QStringLiteral("02-Transferido por pessoa jurídica sucedida")},
        0);
  RefazerListasRegime(false);
}

// The lists that follow the regime; at creation the contribution restored
// for the user is chosen again when the new list holds it.
void TMovPisCof::RefazerListasRegime(bool manterContribuicao) {
  const QString contribuicao = cbConSocApu->currentText();
  const ListasRegimePisCof l = ListasPorRegimePisCof(cbRegEmp->currentIndex(), cbAtiEmp->currentIndex());
  Itens(cbConSocApu, l.conSocApu, -1);
  cbConSocApu->setEditText(manterContribuicao ? contribuicao : QString());
  if (manterContribuicao) cbConSocApu->setCurrentIndex(cbConSocApu->findText(contribuicao));
  Itens(cbIndIncTri, l.indIncTri, l.indIncTriEscolhido);
  cbLucPre->setEnabled(l.lucPreHabilitado);
  if (!l.lucPreHabilitado) cbLucPre->setCurrentIndex(0);
}

void TMovPisCof::AtividadeMudou() {
  pImo->setVisible(cbAtiEmp->currentIndex() == kAtividadeImobiliaria);
  RefazerListasRegime(false);
}

void TMovPisCof::RegimeMudou() {
  RefazerListasRegime(false);
  if (cbRegEmp->currentIndex() == 1 && cbLucPre->currentIndex() == 0) {
    ExibirMensagem(QString(), QString::fromUtf8(kLucroPresumido), 4, 1);
    pSpePisCof->setCurrentWidget(indexDe);
    cbLucPre->setFocus();
  }
}

void TMovPisCof::TipoEscrituracaoMudou() {
  const bool retificadora = cbTipEsc->currentIndex() == 1;
  eCodRecAnt->setEnabled(retificadora);
  if (!retificadora) eCodRecAnt->clear();
}

bool TMovPisCof::eventFilter(QObject* objeto, QEvent* evento) {
  if (SaidaDoUsuario(evento) && !SaiuDoControle(objeto)) return true;
  return TForm::eventFilter(objeto, evento);
}

// What leaving a control checks; false when the user was sent back.
bool TMovPisCof::SaiuDoControle(QObject* controle) {
  auto voltar = [this](const QString& texto, QWidget* para) {
    ExibirMensagem(QString(), texto, 4, 1);
    para->setFocus();
    return false;
  };
  const bool retificadora = cbTipEsc->currentIndex() == 1;
  if (controle == cbLucPre && cbRegEmp->currentIndex() == 1 && cbLucPre->currentIndex() == 0)
    return voltar(QString::fromUtf8(kLucroPresumido), cbLucPre);
  if ((controle == cbTipEsc || controle == eCodRecAnt) && retificadora && eCodRecAnt->text().trimmed().isEmpty())
    return voltar(QString::fromUtf8(kReciboAnterior), eCodRecAnt);
  if (controle == cbTipEsc && !retificadora) TipoEscrituracaoMudou();
  if (controle == eDatIni && !ValidarData(eDatIni->text())) return voltar(QStringLiteral("Data Inicial Inválida!"), eDatIni);
  if (controle == eDatFin && !ValidarData(eDatFin->text())) return voltar(QStringLiteral("Data Final Inválida!"), eDatFin);
  return true;
}

void TMovPisCof::InserirCredito(bool pis) {
  for (QLineEdit* e : {ePerCreAnt, eTipCre, eValCreApuPerAnt, eValCreUtiMedDesPerAnt, eCgcCed}) e->clear();
  cbOriCre->setCurrentIndex(0);
  const QString legenda = pis ? QStringLiteral("Inserindo crédito anterior Pis") : QStringLiteral("Inserindo crédito anterior Cofins");
  if (ExibirPainelModal(pInsCreAnt, legenda, QStringLiteral("fInsCreAnt")) != mrOk) return;
  CreditoAnteriorEfd c;
  c.per = ePerCreAnt->text().trimmed();
  c.oriCre = cbOriCre->currentIndex() == 1 ? 2 : 1;
  c.tipCre = eTipCre->text().trimmed();
  c.valCreApuPerAnt = ConverterMoeda(eValCreApuPerAnt->text());
  c.valCreUtiMedDesPerAnt = ConverterMoeda(eValCreUtiMedDesPerAnt->text());
  InserirCreditoAnterior(pis ? tConCreAntPis_ : tConCreAntCof_, c);
  MostrarCreditos(pis);
}

void TMovPisCof::ExcluirCredito(bool pis) {
  QTableWidget* grade = pis ? dbgConCreAntPis : dbgConCreAntCof;
  QList<CreditoAnteriorEfd>& lista = pis ? tConCreAntPis_ : tConCreAntCof_;
  const int linha = grade->currentRow();
  if (linha < 0 || linha >= lista.size()) return;
  lista.removeAt(linha);
  MostrarCreditos(pis);
}

void TMovPisCof::MostrarCreditos(bool pis) {
  QTableWidget* grade = pis ? dbgConCreAntPis : dbgConCreAntCof;
  const QList<CreditoAnteriorEfd>& lista = pis ? tConCreAntPis_ : tConCreAntCof_;
  grade->setRowCount(int(lista.size()));
  for (int i = 0; i < lista.size(); ++i) {
    const CreditoAnteriorEfd& c = lista[i];
    const QStringList textos{c.per, QStringLiteral("0") + QString::number(c.oriCre), c.tipCre,
                             c.valCreApuPerAnt.Formatar(2), c.valCreUtiMedDesPerAnt.Formatar(2)};
    for (int col = 0; col < textos.size(); ++col) {
      auto* item = new QTableWidgetItem(textos[col]);
      if (col >= 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grade->setItem(i, col, item);
    }
  }
  if (!lista.isEmpty()) grade->setCurrentCell(int(lista.size()) - 1, 0);
}

void TMovPisCof::Recusar(const QString& texto, QWidget* controle) {
  ExibirMensagem(QString::fromUtf8(kNaoPodeGerar), texto, 1, 1);
  if (QWidget* pagina = PaginaDe(pSpePisCof, controle)) pSpePisCof->setCurrentWidget(pagina);
  controle->setFocus();
}

bool TMovPisCof::ParametrosValidos(QList<int>& categorias) {
  struct Exigido {
    QComboBox* lista;
    const char* mensagem;
  };
  const Exigido exigidos[] = {
      {cbAtiEmp, "Você deve informar o parâmetro Atividade da empresa."},
      {cbSitEsp, "Você deve informar o parâmetro Situação especial."},
      {cbRegEmp, "Você deve informar o parâmetro Regime da empresa."},
      {cbAprCreCom, "Você deve informar o parâmetro Apropriação de créditos comuns."},
      {cbIndNatPesJur, "Você deve informar o parâmetro Indicador da Natureza da PJ."},
      {cbConSocApu, "Você deve informar o parâmetro Contribuição Social Apurada."},
      {cbIndIncTri, "Você deve informar o parâmetro Indicador Incidência tributária."},
      {cbCodRecPisPas, "Você deve informar o parâmetro Código da Receita do Pis/Pasep."},
      {cbCodRecCof, "Você deve informar o parâmetro Código da Receita do Cofins."},
  };
  const bool imobiliaria = cbAtiEmp->currentIndex() == kAtividadeImobiliaria;
  QList<Exigido> lista(std::begin(exigidos), std::end(exigidos));
  if (imobiliaria) {
    lista.append({cbIndTipOpe, "Você deve informar o parâmetro Indicador do Tipo de Operação."});
    lista.append({cbIndTipUniVen, "Você deve informar o parâmetro Ind. do Tipo de Uni. Imob. Vendida."});
  }
  for (const Exigido& e : lista) {
    const bool vazio = e.lista->isEditable() ? e.lista->currentText().trimmed().isEmpty()
                                             : e.lista->currentIndex() < 0 || e.lista->currentText().trimmed().isEmpty();
    if (vazio) {
      Recusar(QString::fromUtf8(e.mensagem), e.lista);
      return false;
    }
  }
  const int natureza = cbIndNatPesJur->currentIndex();
  if ((natureza == 3 || natureza == 4) && eCodFor->Text().trimmed().isEmpty()) {
    Recusar(QStringLiteral("Foi Informado que é participante de SCP, mas não informou de qual SCP(Fornecedor)."),
            cbIndNatPesJur);
    return false;
  }
  // The category list is bound as whole codes: anything else is refused.
  if (!ListaCodigosPisCof(RegCli.Cadastro[EmpresaAtual].Imobiliario() ? eCodCat->Text() : QString(), categorias)) {
    Recusar(QStringLiteral("Categoria inválida."), eCodCat);
    return false;
  }
  return true;
}

ParametrosEfdPisCof TMovPisCof::Parametros(const QList<int>& categorias) const {
  ParametrosEfdPisCof p;
  p.inicio = ConverterData(eDatIni->text());
  p.fim = ConverterData(eDatFin->text());
  p.gerArq = cbGerArq->currentIndex();
  p.tipEsc = cbTipEsc->currentIndex();
  p.codRecAnt = eCodRecAnt->text().trimmed();
  p.sitEsp = cbSitEsp->currentIndex();
  p.atiEmp = cbAtiEmp->currentIndex();
  p.regEmp = cbRegEmp->currentIndex();
  p.lucPre = cbLucPre->currentIndex();
  p.aprCreCom = cbAprCreCom->currentIndex();
  p.indNatPesJur = cbIndNatPesJur->currentIndex();
  p.codFor = ConverterInteiro(eCodFor->Text().trimmed());
  p.codForSocConPar = ConverterInteiro(eCodForSocConPar->Text().trimmed());
  p.categorias = categorias;
  p.sufEmp = eCodSufEmp->text().trimmed();
  p.insMunEmp = eInsMunEmp->text().trimmed();
  p.nomCon = eNomCon->text().trimmed();
  p.cpfCon = eCpfCon->text().trimmed();
  p.crcCon = eCrcCon->text().trimmed();
  p.cgcEsc = eCgcEsc->text();
  p.cepEsc = eCepEsc->text();
  p.endEsc = eEndEsc->text();
  p.baiEsc = eBaiEsc->text();
  p.telEsc = eTelEsc->text();
  p.faxEsc = eFaxEsc->text();
  p.emaEsc = eEmaEsc->text().trimmed();
  p.codIbgCidEsc = eCodIbgCidEsc->text().trimmed();
  p.creditosPis = tConCreAntPis_;
  p.creditosCof = tConCreAntCof_;
  p.emitente = emitente_;
  const tRegCliCad& empresa = RegCli.Cadastro[EmpresaAtual];
  p.imobiliaria = empresa.Imobiliaria, p.loteamento = empresa.Loteamento, p.empreendimento = empresa.Empreendimento;
  p.razaoEmpresa = empresa.Razao;
  bool numero = false;
  const int contribuicao = cbConSocApu->currentText().trimmed().toInt(&numero);
  p.conSocApu = numero ? contribuicao : 99;
  p.codRecPis = CodigoReceitaPisCof(cbCodRecPisPas->currentText());
  p.codRecCof = CodigoReceitaPisCof(cbCodRecCof->currentText());
  p.imp = cbImp->currentIndex();
  p.somJurFin = cbSomJurFin->isChecked();
  p.indTipOpe = cbIndTipOpe->currentIndex();
  p.indTipUniVen = cbIndTipUniVen->currentIndex();
  p.indIncTri = cbIndIncTri->currentText().section(QStringLiteral(" - "), 0, 0).trimmed();
  p.descricaoCategoria = eCodCat->EditDescricao()->text().trimmed();
  p.receitaCompetencia = OpcaoInstalacaoLigada(QStringLiteral("ReceitaCompetencia"));
  return p;
}

void TMovPisCof::AvisarAliquotas() {
  const FaltaAliquotasPisCof falta = LerAliquotasPisCof(*estado_);
  if (falta.pis)
    ExibirMensagem(QStringLiteral("Alíquota de Pis não Cadastrada"),
                   QStringLiteral("Sem Alíquota Cadastrada o sistema não fará os cálculos corretamente"), 4, 1);
  if (falta.cofins)
    ExibirMensagem(QStringLiteral("Alíquota de Cofins não Cadastrada"),
                   QStringLiteral("Sem Alíquota cadastrada o sistema não fará os cálculos corretamente"), 4, 1);
}

bool TMovPisCof::EscolherPasta(QString& pasta) {
  pasta = ultimoArquivo_.isEmpty() ? QString() : QFileInfo(ultimoArquivo_).absolutePath();
  if (SelecionarPasta(QStringLiteral("Salvar o arquivo da Escrituração Fiscal Digital PIS/COFINS"),
                      QStringLiteral("C:\\"), pasta))
    return true;
  ExibirMensagem(QString::fromUtf8(kNaoSalvoPisCof),
                 QStringLiteral("Para Salvar clique no botão gerar e aguarde o processamento."), 4, 1);
  return false;
}

// Checks, rates, period and folder first; the text is then built whole in
// memory and written only when the run went through, so a stopped run
// leaves an earlier file of the month as it was.
void TMovPisCof::bGerClick() {
  QList<int> categorias;
  if (!ParametrosValidos(categorias)) return;
  AvisarAliquotas();
  if (!ValidarIntervaloDatas(eDatIni, eDatFin, true)) return;
  QString pasta;
  if (!EscolherPasta(pasta)) return;
  const ParametrosEfdPisCof p = Parametros(categorias);
  pSpePisCof->setCurrentWidget(tabGer);
  struct Painel {
    TMovPisCof* f;
    ~Painel() {
      f->pbPro->setValue(0);
      f->pPro->hide();
    }
  } painel{this};
  pbPro->setRange(0, 100);
  pbPro->setValue(0);
  pPro->show();
  ParadaEfdPisCof parada;
  if (!GerarTextoEfdPisCof(p, *estado_, parada)) {
    Recusar(parada.texto, findChild<QWidget*>(parada.controle));
    return;
  }
  QString erro;
  if (!SalvarEfdPisCof(p, pasta, *estado_, erro)) {
    ExibirMensagem(QString::fromUtf8(kNaoSalvoPisCof), erro, 1, 1);
    return;
  }
  ultimoArquivo_ = estado_->caminho;
  DigitacaoConfirmada(*this);   // the file holds what was typed
  Progresso->setText(QStringLiteral("Arquivo Concluído"));
  OferecerEnvio();
}

void TMovPisCof::OferecerEnvio() {
  const QString titulo = QStringLiteral("Arquivo da Escrituração Fiscal Digital PIS/COFINS Gerado ");
  const QString salvo = QStringLiteral("Está salvo no caminho ") + estado_->caminho + u'.';
  if (!EnvioContadorDisponivel()) {
    ExibirMensagem(titulo, salvo, 4, 1);
    return;
  }
  if (ExibirMensagem(titulo, salvo + QStringLiteral(" Enviar o arquivo da Escrituração Fiscal Digital PIS/COFINS ao Contador"),
                     2, 2) == 1)
    EnviarAoContador(estado_->caminho);
}

// The credits found in the period, only the credit used editable; the
// rows come back changed when the user confirms with OK.
bool TMovPisCof::UsarCreditos(QList<UsoCreditoEfd>& pis, QList<UsoCreditoEfd>& cofins) {
  MostrarUsoCreditos(tUtiCreApuPerPis, pis);
  MostrarUsoCreditos(tUtiCreApuPerCof, cofins);
  for (;;) {
    if (ExibirPainelModal(pUtiCreApuPer, QStringLiteral("Utilização de créditos apurados no período"),
                          QStringLiteral("fCliFor")) != mrOk)
      return false;
    if (LerUsoCreditos(tUtiCreApuPerPis, pis) && LerUsoCreditos(tUtiCreApuPerCof, cofins)) return true;
    ExibirMensagem(QString(), QStringLiteral("O crédito utilizado deve estar entre zero e o crédito apurado."), 4, 1);
  }
}

void TMovPisCof::MostrarUsoCreditos(QTableWidget* grade, const QList<UsoCreditoEfd>& linhas) {
  grade->setEditTriggers(QAbstractItemView::AllEditTriggers);
  grade->setRowCount(int(linhas.size()));
  for (int i = 0; i < linhas.size(); ++i) {
    const UsoCreditoEfd& l = linhas[i];
    const QStringList textos{l.chave.left(3), l.chave.mid(3, 2), l.codSitTri, l.aliquota.Formatar(2),
                             l.valBasCal.Formatar(2), l.valCreApu.Formatar(2), l.valCreUti.Formatar(2)};
    for (int col = 0; col < textos.size(); ++col) CelulaUsoCredito(grade, i, col, textos[col], col == 6);
  }
  grade->resizeColumnsToContents();
}

bool TMovPisCof::LerUsoCreditos(QTableWidget* grade, QList<UsoCreditoEfd>& linhas) {
  QList<UsoCreditoEfd> lidas = linhas;
  for (int i = 0; i < lidas.size(); ++i) {
    // No more than the credit found can be used: the rest stays for later.
    const std::optional<Decimal> valor = Decimal::Ler(grade->item(i, 6)->text().trimmed());
    if (!valor || *valor < Decimal() || *valor > lidas[i].valCreApu) return false;
    lidas[i].valCreUti = *valor;
  }
  linhas = lidas;
  return true;
}
