#include "finance/payables/relpagar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTime>
#include <QTimer>

#include "business/pagar_contas.h"
#include "business/recibos.h"
#include "business/sql_meu.h"
#include "finance/payables/cadpag.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/erros.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/ui/dica.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "ui_relpagar.h"
#include "foundation/ui/teclas_formulario.h"

QPointer<TRelPagar> RelPagar;

namespace {
const QString kMarcaRelPagar = QStringLiteral(">>");

// The supplier field is a column name read from the configuration: only a
// plain identifier goes into the query.
QString CampoRelValido(const QString& campo) {
  static const QRegularExpression nome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,30}$"));
  return nome.match(campo.trimmed()).hasMatch() ? campo.trimmed() : QStringLiteral("raz");
}
}  // namespace

TRelPagar::TRelPagar(QWidget* dono) : TForm(dono) {
  KeyPreview = true;   // Ctrl+Ins from any control
  Ui::TRelPagar ui;
  ui.setupUi(this);
  eCodFor = ui.eCodFor; eCodCat = ui.eCodCat; eDoc = ui.eDoc; eCodPlaCon = ui.eCodPlaCon; eCodCenCus = ui.eCodCenCus;
  eCodCc = ui.eCodCc; eBan = ui.eBan; eCc = ui.eCc; eCodForPag = ui.eCodForPag; eObs = ui.eObs;
  eValIni = ui.eValIni; eValFin = ui.eValFin; eCodLot = ui.eCodLot;
  eDatIniVct = ui.eDatIniVct; eDatFinVct = ui.eDatFinVct; eDatIniPgt = ui.eDatIniPgt; eDatFinPgt = ui.eDatFinPgt;
  eDatIniEmi = ui.eDatIniEmi; eDatFinEmi = ui.eDatFinEmi; eDatIniLan = ui.eDatIniLan; eDatFinLan = ui.eDatFinLan;
  eDatIniLanPag = ui.eDatIniLanPag; eDatFinLanPag = ui.eDatFinLanPag;
  cbSemPlaCon = ui.cbSemPlaCon; cbAba = ui.cbAba; cbChe = ui.cbChe; cbRepGar = ui.cbRepGar; cbImpTex2 = ui.cbImpTex2;
  cbLisTot = ui.cbLisTot; cbTemDup = ui.cbTemDup; cbOrd = ui.cbOrd; rbApa = ui.rbApa; rbPag = ui.rbPag; rbTod = ui.rbTod;
  lCodLot = ui.lCodLot; lVlrAba = ui.lVlrAba;
  BitBtn1 = ui.BitBtn1; bPag = ui.bPag; bRecRep = ui.bRecRep; bImp = ui.bImp; Inserir = ui.Inserir;
  BitBtn2 = ui.BitBtn2; BitBtn3 = ui.BitBtn3; s = ui.s;
  eTot = ui.eTot; eSel = ui.eSel; eQua = ui.eQua; eVlrAba = ui.eVlrAba; eRefBan = ui.eRefBan;
  eCodForPag->setToolTip(QStringLiteral(
      "Forma Pgto: 1-Ch  2-Din  3-ContaCorrente 4-ChCliente 5-DescCCPendente 6-DescCCQuitada"));
  cbTemDup->addItems({QStringLiteral("Todos"), QStringLiteral("Não"), QStringLiteral("Sim")});
  cbOrd->addItems({QStringLiteral("Vencimento/Fornecedor"), QStringLiteral("Fornecedor/Vencimento"),
                   QStringLiteral("Pagamento"), QStringLiteral("Emissão")});
  rbApa->setChecked(true);
  bImp->setEnabled(false);   // until a list has been applied

  PopupMenu1 = new QMenu(this);
  MarcarTodas1 = PopupMenu1->addAction(QStringLiteral("Marcar Todas"), this, [this] { MarcarTodas(); });
  DesmarcarTodas1 = PopupMenu1->addAction(QStringLiteral("Desmarcar Todas"), this, [this] { DesmarcarTodas(); });
  InverterSelecao1 = PopupMenu1->addAction(QStringLiteral("Inverter Seleção"), this, [this] { InverterSelecao(); });
  connect(s, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { PopupMenu1->popup(s->mapToGlobal(p)); });

  // Opening 1 to 3.
  PrepararFormulario(*this);
  TPerfil config(QStringLiteral("\\ini\\config.ini"));
  CampoRel = CampoRelValido(config.ReadString(QStringLiteral("geral"), QStringLiteral("CampoRelPagRec"), QStringLiteral("raz")));
  Final = config.ReadBool(QStringLiteral("RelPagar"), QStringLiteral("ResGerPorMes"), false);
  cbOrd->setCurrentIndex(0);
  Layout = LerLayoutRelPagar();
  LayoutMovido = Layout;
  const tRegCliCad& empresa = RegCli.Cadastro[EmpresaAtual];
  cbChe->setVisible(OpcaoInstalacaoLigada(QStringLiteral("ListaPagarCheques")));
  lVlrAba->setVisible(false);
  eVlrAba->setVisible(false);
  lCodLot->setVisible(empresa.Imobiliaria);
  eCodLot->setVisible(empresa.Imobiliaria);
  cbRepGar->setVisible(empresa.Imobiliaria);
  if (empresa.Imobiliaria) bRecRep->setText(QStringLiteral("Repasse"));
  MontarCabecalho();
  s->setRowCount(1);

  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(bPag, &QPushButton::clicked, this, [this] { bPagClick(); });
  connect(bRecRep, &QPushButton::clicked, this, [this] { bRecRepClick(); });
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  connect(Inserir, &QPushButton::clicked, this, [this] { FecharComResultado(*this, kResultadoInserirRelPagar); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { FecharComResultado(*this, kResultadoCadastroRelPagar); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
  connect(s, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { sDblClick(linha); });
  // The bank reference of the suppliers, where the installation keeps one.
  const bool referencia = ExecutarMeu(QStringLiteral("select 1 from information_schema.columns where table_schema = "
                                                     "current_schema() and table_name = 'forneced' and column_name = 'refban'"))
                              .Linhas() > 0;
  eRefBan->setVisible(referencia);
  ui.lRefBan->setVisible(referencia);
  connect(s, &QTableWidget::currentCellChanged, this, [this, referencia](int linha, int, int anterior, int) {
    if (!referencia || (linha == anterior && !eRefBan->text().isEmpty())) return;
    const QString fornecedor = Texto(linha, cCodFor);
    const ResultadoPg r = fornecedor.isEmpty() ? ResultadoPg()
                                               : ExecutarMeu(QStringLiteral("select refban from forneced where cod = $1"),
                                                             {fornecedor.toInt()});
    eRefBan->setText(r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString());
  });
  connect(eCodCc, &QLineEdit::editingFinished, this, [this] {
    PreencherPorCodigo(QStringLiteral("cc"), {QStringLiteral("cod")}, {eCc, eBan}, {QStringLiteral("cc"), QStringLiteral("codban")},
                       {eCodCc->text().trimmed()});
  });
  connect(s->horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int, int de, int para) {
    // The grid keeps its own order; the layout records it for the next opening.
    MoverColunaRelPagar(LayoutMovido, de, para);
    MudouColunas = true;
  });
  s->horizontalHeader()->setSectionsMovable(true);
  MarcarCaixaDeContaDoPlano(eCodPlaCon);   // a list of dotted codes
  // Enter in the list pays the selected instalments: the list's own key.
  DeixarTeclaAoControle(s, Qt::Key_Return);
  s->installEventFilter(this);
  s->viewport()->installEventFilter(this);
  bPag->setEnabled(false);

  Rodape = ui.Rodape;
  auto* Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &QTimer::timeout, this, [this, ui] {
    const QDateTime agora = Relogio::Agora();
    ui.lhora->setText(agora.toString(QStringLiteral("hh:mm")));
    ui.ldata->setText(agora.toString(QStringLiteral("dd-MM-yyyy")));
    // The focused control explains itself while no other hint is up.
    if (!dicaAplicacao_.isEmpty()) return;
    if (QWidget* foco = focusWidget()) Rodape->setText(foco->toolTip());
  });
  Timer1->start(200);

  OnShow = [this](TForm&) { FormShow(); };
  // F3 and a letter in a filter's code box open its lookup, as on every form.
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers m) {
    if (tecla == Qt::Key_Insert && (m & Qt::ControlModifier)) {
      tecla = 0;
      FecharComResultado(*this, kResultadoInserirRelPagar);
      return;
    }
    AuxiliarCampoPorTecla(f, tecla, m);
  };
  OnClose = [this](TForm& f, TCloseAction& acao) {
    SalvarEstadoFormulario(f, acao);
    acao = TCloseAction::caHide;
    if (!MudouColunas) return;
    for (int i = 0; i < kColunasRelPagar; ++i) LayoutMovido.largura[i] = s->columnWidth(Coluna(i));
    try {
      GravarLayoutRelPagar(LayoutMovido);
      MudouColunas = false;
    } catch (const EArquivo& e) {
      ExibirMensagem(QStringLiteral("Erro ao gravar"), QStringLiteral("Não foi possível gravar a ordem das colunas|") +
                                                           e.Arquivo(),
                     1, 1);
    }
  };
}

TRelPagar::~TRelPagar() = default;

void TRelPagar::MontarCabecalho() {
  s->setColumnCount(kColunasRelPagar + 1);
  auto* marca = new QTableWidgetItem(QString());
  s->setHorizontalHeaderItem(0, marca);
  s->setColumnWidth(0, 24);
  for (int i = 0; i < kColunasRelPagar; ++i) {
    const QString cabecalho = QString::fromUtf8(DefinicaoRelPagar(i).cabecalho);
    auto* item = new QTableWidgetItem(cabecalho.section(u'|', 0, 0));
    item->setData(Qt::UserRole, cabecalho);
    s->setHorizontalHeaderItem(Coluna(i), item);
    s->setColumnWidth(Coluna(i), Layout.largura[i]);
  }
}

void TRelPagar::FormShow() {
  // The application's hints go to the list's status line while it shows;
  // closing takes the handler away again.
  dicaAplicacao_.clear();
  DefinirTratadorDica([lista = QPointer<TRelPagar>(this)](const QString& dica) {
    if (!lista) return;
    lista->dicaAplicacao_ = dica;
    lista->Rodape->setText(dica);
  });
  if (VerificarPermissao(QStringLiteral("AplConAbr"), QStringLiteral("CadPag"))) BitBtn1Click();
  for (int i = 0; i < Linhas(); ++i)
    if (!CodParPagSel.isEmpty() && Texto(i, cCodPar) == CodParPagSel) s->setCurrentCell(i, Coluna(cCodPar));
  cbRepGar->setVisible(RegCli.Cadastro[EmpresaAtual].Imobiliaria);
}

QString TRelPagar::Texto(int linha, int chave) const {
  const QTableWidgetItem* item = s->item(linha, Coluna(chave));
  return item ? item->text().trimmed() : QString();
}

void TRelPagar::Definir(int linha, int chave, const QString& texto) {
  auto* item = new QTableWidgetItem(texto);
  if (chave == cValTot) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  s->setItem(linha, Coluna(chave), item);
}

bool TRelPagar::Marcada(int linha) const {
  const QTableWidgetItem* item = s->item(linha, 0);
  return item && item->text() == kMarcaRelPagar;
}

int TRelPagar::Linhas() const { return linhasDados_; }

// An overdue open row is drawn in red.
void TRelPagar::Pintar(int linha) {
  const bool atrasada = Atrasada(Texto(linha, cVct), Texto(linha, cPag), Relogio::Hoje());
  for (int c = 0; c < s->columnCount(); ++c)
    if (QTableWidgetItem* item = s->item(linha, c)) item->setForeground(atrasada ? QColor(Qt::red) : QColor(Qt::black));
}

bool TRelPagar::Atrasada(const QString& vencimento, const QString& pago, const QDate& hoje) {
  const QDate data = QDate::fromString(vencimento.trimmed(), QStringLiteral("dd/MM/yyyy"));
  return data.isValid() && data < hoje && pago.trimmed() == QStringLiteral("não");
}

void TRelPagar::SomarSelecao(int linha, bool somar) {
  const Decimal valor = ConverterMoeda(Texto(linha, cValTot));
  const Decimal total = ConverterMoeda(eSel->text()) + (somar ? valor : -valor);
  eSel->setText(total.Formatar(2, false));
}

void TRelPagar::MarcarLinha(int linha) {
  if (linha < 0 || linha >= Linhas()) return;
  const bool marcar = !Marcada(linha);
  s->setItem(linha, 0, new QTableWidgetItem(marcar ? kMarcaRelPagar : QString()));
  SomarSelecao(linha, marcar);
}

void TRelPagar::MarcarTodas() {
  for (int i = 0; i < Linhas(); ++i)
    if (!Marcada(i)) MarcarLinha(i);
}

void TRelPagar::DesmarcarTodas() {
  for (int i = 0; i < Linhas(); ++i)
    if (Marcada(i)) MarcarLinha(i);
}

void TRelPagar::InverterSelecao() {
  for (int i = 0; i < Linhas(); ++i) MarcarLinha(i);
}

QString TRelPagar::CodigosMarcadosNaoPagos(QList<int>& linhas) const {
  QStringList codigos;
  linhas.clear();
  for (int i = 0; i < Linhas(); ++i) {
    if (!Marcada(i) || Texto(i, cPag) != QStringLiteral("não")) continue;
    linhas << i;
    codigos << Texto(i, cCodPar);
  }
  return codigos.join(u'|');
}

// Every marked open row goes in one call: the payment has no limit of rows.
void TRelPagar::bPagClick() {
  QList<int> linhas;
  QString codigos = CodigosMarcadosNaoPagos(linhas);
  int marcadaAqui = -1;
  if (codigos.isEmpty()) {
    const int atual = s->currentRow();
    // A cheque row has no instalment and cannot be paid here.
    if (atual < 0 || atual >= Linhas() || Texto(atual, cPag) != QStringLiteral("não") || Texto(atual, cCodPar).isEmpty()) {
      ExibirMensagem(QStringLiteral("Erro ao Pagar"), QStringLiteral("Selecione uma Conta não Paga"), 1, 1);
      return;
    }
    MarcarLinha(atual);
    marcadaAqui = atual;
    codigos = CodigosMarcadosNaoPagos(linhas);
  }
  const bool pagou = PagarContas(codigos);
  if (pagou) {
    for (int linha : linhas) {
      s->setItem(linha, 0, new QTableWidgetItem(QString()));
      Definir(linha, cPag, QStringLiteral("sim"));
      Pintar(linha);
    }
    eSel->setText(QStringLiteral("0"));
    // The receipt is for a payment that happened.
    if (VerificarPermissao(QStringLiteral("AoBaiImp"), QStringLiteral("CadRec")) &&
        RegCli.Cadastro[EmpresaAtual].Imobiliaria)
      GerarTextoReciboPagar(codigos);
  } else if (marcadaAqui >= 0) {
    MarcarLinha(marcadaAqui);
  }
  s->viewport()->update();
}

void TRelPagar::bRecRepClick() {
  const bool imobiliario = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  QStringList codigos;
  for (int i = 0; i < Linhas(); ++i) {
    if (!Marcada(i)) continue;
    if (!imobiliario && Texto(i, cPag) == QStringLiteral("não")) {
      ExibirMensagem(QStringLiteral("Erro ao emitir recibo"), QStringLiteral("Existem parcelas NÃO pagas selecionadas"), 1, 1);
      return;
    }
    codigos << Texto(i, cCodPar);
  }
  if (codigos.isEmpty()) {
    const int atual = s->currentRow();
    if (atual >= 0 && atual < Linhas()) {
      if (!imobiliario && Texto(atual, cPag) == QStringLiteral("não")) {
        ExibirMensagem(QStringLiteral("Erro ao emitir recibo"), QStringLiteral("Parcela NÃO paga"), 1, 1);
        return;
      }
      s->setItem(atual, 0, new QTableWidgetItem(kMarcaRelPagar));
      if (!Texto(atual, cCodPar).isEmpty()) codigos << Texto(atual, cCodPar);
    }
  }
  if (codigos.isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao confirmar"), QStringLiteral("Não existe contas selecionadas"), 1, 1);
    return;
  }
  if (RegCli.Cadastro[EmpresaAtual].Imobiliaria && Linhas() > 0) ImprimirReciboDireto = true;
  GerarTextoReciboPagar(codigos.join(u'|'));
}

void TRelPagar::sDblClick(int linha) {
  if (linha < 0 || linha >= Linhas()) return;
  cod = Texto(linha, cCod);
  CodParPagSel = Texto(linha, cCodPar);
  FecharComResultado(*this, mrOk);
}

bool TRelPagar::eventFilter(QObject* alvo, QEvent* evento) {
  if (alvo == s && evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() == Qt::Key_Space) {
      MarcarLinha(s->currentRow());
      return true;
    }
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
      if (bPag->isEnabled()) bPagClick();
      return true;
    }
    if (tecla->text() == QLatin1String("%") || tecla->text() == QLatin1String("'")) return true;
  }
  if (alvo == s->viewport() && evento->type() == QEvent::MouseButtonPress &&
      (static_cast<QMouseEvent*>(evento)->modifiers() & Qt::ControlModifier)) {
    const int linha = s->rowAt(static_cast<QMouseEvent*>(evento)->position().toPoint().y());
    MarcarLinha(linha);
    return true;
  }
  return TForm::eventFilter(alvo, evento);
}
