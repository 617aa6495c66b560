#include "masterdata/prices/movvalmer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include "business/etiquetas_mercadorias.h"
#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_movvalmer.h"

namespace {
std::optional<int> CodigoValMer(const QLineEdit* e) {
  bool ok = false;
  const int v = e->text().trimmed().toInt(&ok);
  return ok ? std::optional<int>(v) : std::nullopt;
}

Decimal DecimalValMer(const QLineEdit* e) {
  const auto v = Decimal::Ler(e->text().trimmed());
  return v ? *v : Decimal();
}

// The typed date of a masked edit; empty when nothing was typed.
QString DataDigitadaValMer(const QLineEdit* e) {
  const QString t = e->text();
  return t.contains(QRegularExpression(QStringLiteral("\\d"))) ? t.trimmed() : QString();
}
}  // namespace

tmovValMer::tmovValMer(QWidget* dono) : TForm(dono) {
  Ui::tmovValMer ui;
  ui.setupUi(this);
  pFil = ui.pFil, pVal = ui.pVal, gbReg = ui.gbReg;
  eCodTab = ui.eCodTab, eTab = ui.eTab, eCodSec = ui.eCodSec, eSec = ui.eSec, eCodSubSec = ui.eCodSubSec;
  eSubSec = ui.eSubSec, eCodMar = ui.eCodMar, eMar = ui.eMar, eRef = ui.eRef, eMer = ui.eMer;
  ePorRea = ui.ePorRea, eValFix = ui.eValFix, eCodTabBas = ui.eCodTabBas, eTabBas = ui.eTabBas, eDatPro = ui.eDatPro;
  lCodTab = ui.lCodTab, lPorRea = ui.lPorRea, lValFix = ui.lValFix, lCodTabBas = ui.lCodTabBas, lDatPro = ui.lDatPro;
  rbCus = ui.rbCus, rbMarCus = ui.rbMarCus, rbVenAtu = ui.rbVenAtu, rbOutTab = ui.rbOutTab, rbValFix = ui.rbValFix;
  cbCam = ui.cbCam, cbBanPro = ui.cbBanPro, lbMer = ui.lbMer;
  bCon = ui.bCon, bIns = ui.bIns, bExc = ui.bExc, bExe = ui.bExe, bEti = ui.bEti;

  for (QLineEdit* e : {eCodTab, eCodSec, eCodSubSec, eCodMar, eCodTabBas}) e->setValidator(new QIntValidator(0, 999999999, e));
  ePorRea->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.]*,?[0-9]{0,4}")), ePorRea));
  eValFix->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*,?[0-9]{0,4}")), eValFix));
  lbMer->header()->setStretchLastSection(false);

  cbCam->addItem(QStringLiteral("Vlr. Venda"), QStringLiteral("ValVen"));
  cbCam->addItem(QStringLiteral("Vlr. Promoção"), QStringLiteral("ValPro"));
  cbCam->setCurrentIndex(-1);
  if (ExecutarMeu(QStringLiteral("select 1 from tabpre limit 1")).Linhas() == 0) PrepararSemTabelas();

  for (QWidget* w : std::initializer_list<QWidget*>{cbBanPro, lDatPro, eDatPro, bIns, bEti, lCodTabBas, eCodTabBas,
                                                    eTabBas, lValFix, eValFix})
    w->hide();
  lbMer->setColumnHidden(4, true);
  bExe->setEnabled(false);
  bEti->setEnabled(false);

  // A list always belongs to the options it was consulted with.
  for (QLineEdit* e : {eCodTab, eCodTabBas, eCodSec, eCodSubSec, eCodMar, ePorRea})
    connect(e, &QLineEdit::textChanged, this, [this] { LimparLista(); });
  connect(cbCam, &QComboBox::currentIndexChanged, this, [this] {
    LimparLista();
    MudouCampo();
  });
  connect(eCodTab, &QLineEdit::textChanged, this, [this] { DescreverTabela(eCodTab, eTab); });
  connect(eCodTabBas, &QLineEdit::textChanged, this, [this] { DescreverTabela(eCodTabBas, eTabBas); });
  const struct {
    QLineEdit *codigo, *nome;
    const char *tabela, *campo;
  } descricoes[] = {{eCodSec, eSec, "SecMer", "SecMer"}, {eCodSubSec, eSubSec, "SubSecMer", "SubSecMer"},
                    {eCodMar, eMar, "Marca", "Mar"}};
  for (const auto& d : descricoes) {
    QLineEdit *codigo = d.codigo, *nome = d.nome;
    const QString tabela = QString::fromLatin1(d.tabela), campo = QString::fromLatin1(d.campo);
    connect(codigo, &QLineEdit::textChanged, this, [=] {
      PreencherPorCodigo(tabela, {QStringLiteral("Cod")}, {nome}, {campo}, {codigo->text().trimmed()});
    });
  }
  connect(eRef, &QLineEdit::editingFinished, this, [this] { BuscarReferencia(); });
  DeixarTeclaAoControle(eRef, Qt::Key_Return);
  connect(cbBanPro, &QCheckBox::toggled, this, [this] { MudouBanca(); });
  connect(bCon, &QPushButton::clicked, this, [this] { bConClick(); });
  connect(bIns, &QPushButton::clicked, this, [this] { bInsClick(); });
  connect(bExc, &QPushButton::clicked, this, [this] { bExcClick(); });
  connect(bExe, &QPushButton::clicked, this, [this] { bExeClick(); });
  connect(bEti, &QPushButton::clicked, this, [this] { bEtiClick(); });
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(300);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Timer1->start();
  Timer1Timer();
}

// Without any price table only the products' own sale price can change.
void tmovValMer::PrepararSemTabelas() {
  for (QWidget* w : std::initializer_list<QWidget*>{lCodTab, eCodTab, eTab, rbOutTab}) w->hide();
  cbCam->clear();
  cbCam->addItem(QStringLiteral("Vlr.Venda"), QStringLiteral("ValVen"));
}

void tmovValMer::DescreverTabela(QLineEdit* codigo, QLineEdit* nome) {
  if (PreencherPorCodigo(QStringLiteral("TabPre"), {QStringLiteral("Cod")}, {nome}, {QStringLiteral("TabPre")},
                         {codigo->text().trimmed()}) == -1)
    ExibirMensagem(QStringLiteral("Erro ao localizar Tabela de Preço"), UltimoErroBusca(), 1, 1);
}

// Each reference typed, by its barcode field; a reference with several
// variants holds the first found.
void tmovValMer::BuscarReferencia() {
  LimparLista();
  produtosReferencia_.clear();
  eMer->clear();
  const QString refs = eRef->text().trimmed();
  if (refs.isEmpty()) return;
  QStringList resultado;
  if (BuscarRegistroPorChave(QStringLiteral("mercador"), {QStringLiteral("CODBAR")}, resultado,
                             {QStringLiteral("Cod"), QStringLiteral("Mer")}, {refs}) != 1)
    return;
  for (const QString& linha : resultado) {
    const QString campo = linha.section(QLatin1Char('='), 0, 0);
    const QString valor = linha.section(QLatin1Char('='), 1);
    if (campo.compare(QLatin1String("Cod"), Qt::CaseInsensitive) == 0) {
      for (const QString& c : valor.split(QLatin1Char(','), Qt::SkipEmptyParts)) produtosReferencia_ << c.toInt();
    } else if (campo.compare(QLatin1String("Mer"), Qt::CaseInsensitive) == 0) {
      eMer->setText(valor);
    }
  }
}

bool tmovValMer::PromocaoEscolhida() const {
  return cbCam->currentData().toString() == QLatin1String("ValPro");
}

void tmovValMer::MudouCampo() {
  const bool promocao = PromocaoEscolhida();
  cbBanPro->setVisible(promocao);
  lDatPro->setVisible(promocao);
  eDatPro->setVisible(promocao);
  if (!promocao) cbBanPro->setChecked(false);
}

void tmovValMer::MudouBanca() {
  const bool banca = cbBanPro->isChecked();
  bEti->setVisible(banca && EtiquetasMercadoriasDisponiveis());
  bIns->setVisible(banca);
  lbMer->setColumnHidden(4, !banca);
  pFil->setVisible(!banca);
  bCon->setVisible(!banca);
}

void tmovValMer::Timer1Timer() {
  const bool base = rbOutTab->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{lCodTabBas, eCodTabBas, eTabBas}) w->setVisible(base);
  const bool fixo = rbValFix->isChecked();
  lValFix->setVisible(fixo);
  eValFix->setVisible(fixo);
  lPorRea->setVisible(!fixo);
  ePorRea->setVisible(!fixo);
}

OpcoesAlteracaoValores tmovValMer::Opcoes() const {
  OpcoesAlteracaoValores o;
  o.codTabPre = eCodTab->isHidden() ? 0 : CodigoValMer(eCodTab).value_or(0);
  o.campo = CampoAlteracaoValor(cbCam->currentData().toString());
  o.regra = rbMarCus->isChecked()   ? RegraReajuste::MargemMaisCusto
            : rbVenAtu->isChecked() ? RegraReajuste::VendaAtual
            : rbOutTab->isChecked() ? RegraReajuste::OutraTabela
            : rbValFix->isChecked() ? RegraReajuste::ValorFixo
                                    : RegraReajuste::Custo;
  o.percentual = DecimalValMer(ePorRea);
  o.fixo = DecimalValMer(eValFix);
  o.codTabBase = CodigoValMer(eCodTabBas).value_or(0);
  o.codSecMer = CodigoValMer(eCodSec);
  o.codSubSecMer = CodigoValMer(eCodSubSec);
  o.codMar = CodigoValMer(eCodMar);
  if (!eRef->text().trimmed().isEmpty()) o.produtos = produtosReferencia_;
  const QString data = DataDigitadaValMer(eDatPro);
  QDate d;
  if (!eDatPro->isHidden() && !data.isEmpty() && LerData(data, d)) o.dataLimite = d;
  return o;
}

// The fixed value must be given; a typed promotion date must be a date
// (the query could not take any other text).
bool tmovValMer::ConferirOpcoes() {
  if (rbValFix->isChecked() && DecimalValMer(eValFix) == Decimal()) {
    ExibirMensagem(QStringLiteral("Valor fixo incorreto"), QStringLiteral("Favor preencher adequadamente o campo Valor Fixo"),
                   1, 1);
    return false;
  }
  const QString data = DataDigitadaValMer(eDatPro);
  if (!eDatPro->isHidden() && !data.isEmpty() && !ValidarData(data)) {
    ExibirMensagem(QStringLiteral("Data de Promoção incorreta"), QStringLiteral("Favor preencher adequadamente o campo Data."),
                   1, 1);
    return false;
  }
  return true;
}

void tmovValMer::LimparLista() {
  linhas_.clear();
  lbMer->clear();
}

void tmovValMer::MostrarLista() {
  lbMer->clear();
  for (const LinhaAlteracaoValor& l : linhas_) {
    auto* item = new QTreeWidgetItem(lbMer, QStringList{l.referencia, l.descricao, FormatoN(l.atual.ParaDouble(), 10),
                                                        FormatoN(l.novo.ParaDouble(), 10),
                                                        l.quantidade.Formatar(2, false)});
    for (int c = 2; c <= 4; ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(0, Qt::UserRole, TextoLinhaAlteracaoValor(l));
    item->setCheckState(0, l.marcada ? Qt::Checked : Qt::Unchecked);
  }
  for (int c = 0; c < lbMer->columnCount(); ++c) lbMer->resizeColumnToContents(c);
}

void tmovValMer::LerMarcas() {
  for (int i = 0; i < linhas_.size() && i < lbMer->topLevelItemCount(); ++i)
    linhas_[i].marcada = lbMer->topLevelItem(i)->checkState(0) == Qt::Checked;
}

void tmovValMer::InsereItem(int codMer, const Decimal& quantidade) {
  LerMarcas();
  InserirItemAlteracaoValor(linhas_, codMer, quantidade, Opcoes());
  MostrarLista();
}

void tmovValMer::bConClick() {
  if (!ConferirOpcoes()) return;
  if (Opcoes().codTabPre > 0 && cbCam->currentIndex() < 0) {
    ExibirMensagem(QStringLiteral("Não pode consultar"), QStringLiteral("Favor preencher adequadamente o campo Alterar."), 1,
                   1);
    return;
  }
  bEti->setEnabled(false);
  linhas_ = ConsultarAlteracaoValores(Opcoes());
  MostrarLista();
  lbMer->setFocus();
  bExe->setEnabled(true);
}

// The promotion stand: the item dialog is shown again after every
// confirmed product, each size with a quantity becoming a line.
void tmovValMer::bInsClick() {
  if (!ConferirOpcoes()) return;
  bEti->setEnabled(false);
  TForm* d = CriarFormulario(QStringLiteral("TmovInsPro"));
  if (!d) return;
  d->setProperty("NumTab", QString::number(TabelaPrecoPadrao));
  d->setProperty("TipMov", QStringLiteral("CadPedSai"));
  if (auto* leitor = d->findChild<TEditCodBarra*>(QStringLiteral("eCodMer")))
    leitor->Latencia =
        LatenciaLeitorConfigurada();
  if (auto* quantidade = d->findChild<QLineEdit*>(QStringLiteral("eQua"))) quantidade->setText(QStringLiteral("1"));
  for (const char* painel : {"pValVen", "pComValCus", "pQua"})
    if (QWidget* w = d->findChild<QWidget*>(QString::fromLatin1(painel))) w->setVisible(false);
  auto* grade = d->findChild<QTableWidget*>(QStringLiteral("sgQua"));
  while (d->ShowModal() == mrOk && grade) {
    for (int c = 0; c < grade->columnCount(); ++c) {
      const auto texto = [grade, c](int linha) {
        const QTableWidgetItem* i = grade->item(linha, c);
        return i ? i->text().trimmed() : QString();
      };
      const auto quantidade = Decimal::Ler(texto(2));
      if (quantidade && *quantidade > Decimal()) InsereItem(texto(0).toInt(), *quantidade);
    }
  }
  delete d;
  bExe->setEnabled(true);
}

void tmovValMer::bExcClick() {
  const int i = lbMer->indexOfTopLevelItem(lbMer->currentItem());
  if (i < 0) return;
  LerMarcas();
  linhas_.removeAt(i);
  MostrarLista();
}

void tmovValMer::bExeClick() {
  const OpcoesAlteracaoValores o = Opcoes();
  if (PromocaoEscolhida() && o.codTabPre <= 0) {
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Você selecionou o valor de promoção para ser alterado e não informou nenhuma tabela "
                                  "de preços. Não é possível executar."),
                   1, 1);
    return;
  }
  if (ExibirMensagem(QStringLiteral("Executar..."), QStringLiteral("Não será possível desfazer.||Continuar?"), 2, 2) != 1)
    return;
  LerMarcas();
  if (!ExecutarAlteracaoValores(linhas_, o)) return;   // nothing written: "Executar" stays
  bEti->setEnabled(true);
  bExe->setEnabled(false);
  ExibirMensagem(QStringLiteral("Concluído"), QStringLiteral("O processo de alteração foi concluído."), 4, 1);
}

void tmovValMer::bEtiClick() {
  LerMarcas();
  MostrarEtiquetasMercadorias(LinhasEtiquetasAlteracaoValores(linhas_));
}
