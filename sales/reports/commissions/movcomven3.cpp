#include "sales/reports/commissions/movcomven3.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "foundation/datas/datas.h"
#include "foundation/db/campos_lista.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/getcon.h"
#include "foundation/ui/paineis.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/commissions/baixa_comissao.h"
#include "sales/reports/commissions/janela_calculando.h"
#include "sales/reports/commissions/listagem_comissao.h"
#include "sales/reports/commissions/somas_vendedor.h"
#include "sales/reports/commissions/tabela_comissao.h"
#include "foundation/texto/formato_n.h"
#include "ui_movcomven3.h"

namespace {
const CampoLista kCamposComVen3[] = {
    {"Sel", TFieldType::ftBoolean, 0, " ", ""},
    {"CodVen", TFieldType::ftInteger, 0, "Cód", "000"},
    {"Ven", TFieldType::ftString, 40, "Vendedor", ""},
    {"CodPedSai", TFieldType::ftInteger, 0, "Pedido", "00000"},
    {"DatPedSai", TFieldType::ftDate, 0, "Dt Pedido", "dd/mm/yyyy"},
    {"Cli", TFieldType::ftString, 40, "Cliente", ""},
    {"ValCom", TFieldType::ftNumeric, 0, "Vlr Comissão", "0.00"},
    {"Bai", TFieldType::ftInteger, 0, "", ""},
    {"CodCom", TFieldType::ftInteger, 0, "Comissão", ""},
    {"ValLiqPedSai", TFieldType::ftNumeric, 0, "Vlr Recebido", "0.00"},
    {"VisPra", TFieldType::ftString, 5, "Venda", ""},
    {"ValCusPed", TFieldType::ftNumeric, 0, "Vlr Custo", "0.00"},
    {"PorCom", TFieldType::ftNumeric, 0, "%Com", "0.00"},
    // The keys of the auxiliary seller's row and of the instalment: hidden.
    {"CodVenVen", TFieldType::ftInteger, 0, "", ""},
    {"CodParRec", TFieldType::ftInteger, 0, "", ""},
    {"DatVen", TFieldType::ftDate, 0, "Vencimento", "dd/mm/yyyy"},
    {"NumPar", TFieldType::ftString, 10, "Parcela", ""},
};

const QString kChaveSplitterComVen3 = QStringLiteral("Splitter1");

QDate DataComVen3(const QString& texto) {
  QDate d;
  return ValidarData(texto) && LerData(texto, d) ? d : QDate();
}

// The settling commission's code is shown as the row's state, in words
// (the column is as wide as the longer one).
class SituacaoComVen3 : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& valor, const QLocale&) const override {
    return valor.toString().trimmed().toInt() < 1 ? QStringLiteral("Pendente") : QStringLiteral("Baixada");
  }
};
constexpr int LarguraSituacaoComVen3 = 9;   // "Pendente" and a margin
}  // namespace

tmovComVen3::tmovComVen3(QWidget* dono) : TForm(dono) {
  Ui::tmovComVen3 ui;
  ui.setupUi(this);
  eCodCat = ui.eCodCat;
  eDatPag = ui.eDatPag, eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, eCodVen = ui.eCodVen;
  rbPag = ui.rbPag, rbAPag = ui.rbAPag, rbAmb = ui.rbAmb;
  Button1 = ui.Button1, Button2 = ui.Button2, Button3 = ui.Button3, bFechar = ui.bFechar;
  bImpDet = ui.bImpDet, bImpRes = ui.bImpRes, SpeedButton1 = ui.SpeedButton1;
  cbImpVal = ui.cbImpVal, cbImpCus = ui.cbImpCus;
  lTipMov = ui.lTipMov;
  Splitter1 = ui.Splitter1;
  gCom = ui.gCom;
  sgSom = ui.sgSom;
  pAju = ui.pAju;
  setWindowState(windowState() | Qt::WindowMaximized);
  CriarLista();
  PrepararFormulario(*this);
  opcoes_ = PadroesComissaoVendedor3();
  const int altura = LerValorIni(kArquivoConfig, SecaoUsuario(*this), kChaveSplitterComVen3, QString()).toInt();
  if (altura > 0) Splitter1->setSizes({altura, qMax(60, Splitter1->height() - altura)});
  const QStringList titulos{QStringLiteral("Cód"),      QStringLiteral("Vendedor"), QStringLiteral("Total Vendas"),
                            QStringLiteral("Comissão"), QStringLiteral("Custo"),    QStringLiteral("Valor Pago")};
  sgSom->setColumnCount(int(titulos.size()));
  sgSom->setHorizontalHeaderLabels(titulos);
  sgSom->verticalHeader()->hide();
  sgSom->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const QFontMetrics m(sgSom->font());
  const QString larguras[] = {QStringLiteral("000"),       QStringLiteral("Vendedor          "),
                              QStringLiteral("00.000,00"), QStringLiteral("00.000,00"),
                              QStringLiteral("00.000,00"), QStringLiteral("00.000,00")};
  for (int c = 0; c < 6; ++c)
    sgSom->setColumnWidth(c, qMax(m.horizontalAdvance(larguras[c]), m.horizontalAdvance(titulos[c])) + 12);
  gCom->setItemDelegateForColumn(gCom->ColunaDoCampo(QStringLiteral("CodCom")), new SituacaoComVen3(gCom));
  gCom->installEventFilter(this);
  connect(Button1, &QPushButton::clicked, this, [this] { Aplicar(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Baixar(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Configurar(); });
  connect(bFechar, &QPushButton::clicked, this, [this] { Close(); });
  connect(bImpDet, &QPushButton::clicked, this, [this] { Imprimir(false); });
  connect(bImpRes, &QPushButton::clicked, this, [this] { Imprimir(true); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] {
    ExibirPainelModal(pAju, QStringLiteral("Como é feito o cálculo de comissão?"), QStringLiteral("AjudaComVen3"));
  });
  connect(ui.bFecAju, &QPushButton::clicked, this, [this] {
    if (TForm* dialogo = FormularioDe(pAju)) dialogo->SetModalResult(mrOk);
  });
  for (QRadioButton* r : {rbPag, rbAPag, rbAmb}) connect(r, &QRadioButton::clicked, this, [this] { FecharLista(); });
  for (QLineEdit* e : {eDatIni, eDatFin}) connect(e, &QLineEdit::textChanged, this, [this] { FecharLista(); });
  connect(eCodVen, &QLineEdit::textEdited, this, [this] { LimpaGrid(); });
  OnClose = [this](TForm& f, TCloseAction& acao) {
    SalvarEstadoFormulario(f, acao);
    GravarValorIni(kArquivoConfig, SecaoUsuario(*this), kChaveSplitterComVen3, QString::number(gCom->height()));
  };
}

void tmovComVen3::CriarLista() {
  tComVen = new TabelaMemoria(this);
  tComVen->setObjectName(QStringLiteral("tComVen"));
  AdicionarCamposLista(*tComVen, kCamposComVen3);
  tComVen->FieldByName(QStringLiteral("Bai"))->Visible = false;
  tComVen->FieldByName(QStringLiteral("CodCom"))->DisplayWidth = LarguraSituacaoComVen3;
  tComVen->Open();
  dsCom = new TDataSource(this);
  dsCom->SetDataSet(tComVen);
  gCom->SetDataSource(dsCom);
}

bool tmovComVen3::eventFilter(QObject* alvo, QEvent* e) {
  if (alvo == gCom && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space &&
      tComVen->RecordCount() > 0) {
    InverterVendedor();
    return true;
  }
  return TForm::eventFilter(alvo, e);
}

void tmovComVen3::InverterVendedor() {
  const auto campo = [this](const char* n) { return tComVen->FieldByName(QLatin1String(n)); };
  const int atual = tComVen->RecNo();
  const QVariant vendedor = campo("CodVen")->Value(), parcela = campo("CodParRec")->Value();
  const bool marcar = !campo("Sel")->AsBoolean();
  tComVen->AfterPost = nullptr;
  tComVen->DisableControls();
  for (int i = 1; i <= tComVen->RecordCount(); ++i) {
    if (tComVen->ValorNaLinha(i, campo("CodVen")) != vendedor || tComVen->ValorNaLinha(i, campo("CodParRec")) != parcela)
      continue;
    tComVen->SetRecNo(i);
    tComVen->Edit();
    campo("Sel")->SetAsBoolean(marcar);
    tComVen->Post();
  }
  tComVen->SetRecNo(atual);
  tComVen->EnableControls();
  tComVen->AfterPost = [this](TDataSet&) { Somar(); };
  Somar();
}

void tmovComVen3::FecharLista() {
  tComVen->AfterPost = nullptr;
  tComVen->Esvaziar();
  LimpaGrid();
}

void tmovComVen3::LimpaGrid() { sgSom->setRowCount(0); }

void tmovComVen3::CarregarOpcoes() {
  opcoes_ = PadroesComissaoVendedor3();
  if (!QFile::exists(ArquivoOpcoesComissao())) {
    ExibirMensagem(QStringLiteral("Erro ao iniciar calculo"), QStringLiteral("Arquivo ComVen.cfg não encontrado"), 1, 1);
  } else {
    QStringList invalidos;
    opcoes_ = LerOpcoesComissao(TPerfil(ArquivoOpcoesComissao()), PadroesComissaoVendedor3(), &invalidos);
    for (const QString& chave : invalidos)
      ExibirMensagem(chave == QLatin1String("ValIndVis") ? QStringLiteral("Erro ao Buscar Indice do Valor da Comissão a Vista")
                                                         : QStringLiteral("Erro ao Buscar Indice do Valor da Comissão a Prazo"),
                     QString(), 1, 1);
  }
  // The older form's switch; this one always makes the payable.
  opcoes_.NaoGerPag = false;
}

bool tmovComVen3::LerFiltro(FiltroComissao& f) {
  const struct {
    QLineEdit* campo;
    const char* texto;
  } datas[] = {{eDatIni, "Data Inicial não é válida"}, {eDatFin, "Data Final não é válida"}};
  for (const auto& d : datas) {
    if (DataComVen3(d.campo->text()).isValid()) continue;
    ExibirMensagem(QStringLiteral("Não pode aplicar"), QString::fromUtf8(d.texto), 1, 1);
    d.campo->setFocus();
    return false;
  }
  f.inicio = DataComVen3(eDatIni->text());
  f.fim = DataComVen3(eDatFin->text());
  f.vendedor = eCodVen->text().trimmed().toInt();
  f.vendedorTexto = eCodVen->text().trimmed();
  f.situacao = rbPag->isChecked() ? SituacaoComissao::Paga
               : rbAmb->isChecked() ? SituacaoComissao::Ambas
                                    : SituacaoComissao::APagar;
  f.campoCliente = QStringLiteral("fan");
  f.politica = PoliticaComissao::Vendedor3;
  return true;
}

void tmovComVen3::Aplicar() {
  CarregarOpcoes();
  FiltroComissao f;
  if (!LerFiltro(f)) return;
  Button2->setEnabled(true);
  jaImprimiu_ = false;
  FecharLista();
  if (opcoes_.BasRec) {
    lTipMov->setText(QStringLiteral("Dados do Receber"));
    if (ValidarIntervaloDatas(eDatIni, eDatFin, true)) {
      f.fim = DataComVen3(eDatFin->text());   // the check may move the end to the month's last day
      PreencherLista(CalcularComissaoPorRecebimentoGrupo(f, opcoes_).linhas);
    }
  } else {
    lTipMov->setText(QStringLiteral("Dados da Venda"));
    ListarComissoesVenda(f);
  }
  gCom->setFocus();
  Somar();
  tComVen->AfterPost = [this](TDataSet&) { Somar(); };
}

void tmovComVen3::ListarComissoesVenda(const FiltroComissao& f) {
  ListaComissao lista;
  {
    JanelaCalculandoComissao calculando(this);
    lista = CalcularComissaoPorVenda(f, opcoes_, [&](int venda, int feitas, int total) {
      calculando.Avancar(venda, feitas, total);
    });
  }
  PreencherLista(lista.linhas);
  if (lista.semReceber.isEmpty()) return;
  QString problema;
  for (int v : lista.semReceber) problema += QStringLiteral(", ") + QString::number(v);
  ExibirMensagem(QStringLiteral("Erro"), QStringLiteral("Não foi possível localizar Contas|dos Pedidos nºs ") + problema, 1, 1);
}

void tmovComVen3::PreencherLista(const QList<LinhaComissao>& linhas) {
  const auto campo = [this](const char* n) { return tComVen->FieldByName(QLatin1String(n)); };
  const auto data = [](TField* c, const QDate& d) {
    if (d.isValid()) c->SetAsDate(d);
  };
  tComVen->DisableControls();
  for (const LinhaComissao& l : linhas) {
    tComVen->Append();
    campo("Sel")->SetAsBoolean(l.Sel);
    // A seller missing from the register is seller 0.
    campo("CodVen")->SetAsInteger(l.CodVen.toInt());
    campo("Ven")->SetAsString(l.Ven);
    campo("CodPedSai")->SetAsInteger(l.CodPedSai);
    data(campo("DatPedSai"), l.DatPedSai);
    campo("Cli")->SetAsString(l.Cli.left(40));
    campo("ValCom")->SetAsCurrency(l.ValCom);
    campo("Bai")->SetAsInteger(l.Bai);
    campo("CodCom")->SetAsInteger(l.CodCom);
    campo("ValLiqPedSai")->SetAsCurrency(l.ValLiqPedSai);
    campo("VisPra")->SetAsString(l.VisPra);
    campo("ValCusPed")->SetAsCurrency(l.ValCusPed);
    campo("PorCom")->SetAsCurrency(l.PorCom);
    if (l.CodVenVen) campo("CodVenVen")->SetAsInteger(l.CodVenVen);
    if (l.CodParRec) campo("CodParRec")->SetAsInteger(l.CodParRec);
    data(campo("DatVen"), l.DatVen);
    campo("NumPar")->SetAsString(l.NumPar);
    tComVen->Post();
  }
  tComVen->First();
  tComVen->EnableControls();
}

void tmovComVen3::Somar() {
  PreencherSomasVendedor(*sgSom, LinhasDaTabelaComissao(*tComVen, true), 9, true);
}

void tmovComVen3::Configurar() {
  {
    TPerfil ini(ArquivoOpcoesComissao());
    CompletarOpcoesComissao(ini, false);
  }
  if (!VerificarPermissao(QStringLiteral("configurar"), QStringLiteral("MovComVen"), QStringLiteral("Não pode configurar")))
    return;
  tgetCon dialogo;
  dialogo.SetCaption(QStringLiteral("Configurar Pagamento"));
  dialogo.arquivo = ArquivoOpcoesComissao();
  dialogo.section = kSecaoOpcoesComissao;
  dialogo.ShowModal();
}

void tmovComVen3::Imprimir(bool resumida) {
  OpcoesListagemComissao o;
  o.resumida = resumida;
  o.comValores = cbImpVal->isChecked();
  o.comCusto = cbImpCus->isChecked();
  o.titulo = windowTitle();
  o.politica = PoliticaComissao::Vendedor3;
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\movComVen3.ini"), [this, o] {
    if (!relatorio_) return;
    jaImprimiu_ = true;
    ImprimirListagemComissao(*relatorio_, LinhasDaTabelaComissao(*tComVen, false), o);
  });
}

bool tmovComVen3::ConfirmarBaixa(QDate& data) {
  if (!rbAPag->isChecked()) {
    ExibirMensagem(QStringLiteral("Não pode Movimentar"), QStringLiteral("Existem comissões já pagas"), 1, 1);
    return false;
  }
  data = DataComVen3(eDatPag->text());
  if (!data.isValid()) {
    ExibirMensagem(QStringLiteral("Data inválida"), QStringLiteral("Redigitar"), 4, 1);
    eDatPag->setFocus();
    return false;
  }
  if (ExibirMensagem(QStringLiteral("Efetuar Baixa"), QStringLiteral("Confirma?"), 2, 2) != 1) return false;
  if (!jaImprimiu_ && ExibirMensagem(QStringLiteral("Movimento não impresso"), QStringLiteral("Deseja imprimi-lo?"), 2, 2) == 1)
    Imprimir(false);
  return true;
}

void tmovComVen3::Baixar() {
  PedidoBaixaComissao p;
  // The term offsets are read before any question: a table of ten whole
  // numbers of days.
  if (!DiasPrazoComissao(opcoes_.DivPra, p.dias) || p.dias.size() > 10) {
    ExibirMensagem(QStringLiteral("Não pode Movimentar"), QStringLiteral("Dividir a Prazo inválido"), 1, 1);
    return;
  }
  if (!ConfirmarBaixa(p.data)) return;
  p.linhas = LinhasDaTabelaComissao(*tComVen, true);
  if (p.linhas.isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao Movimentar"), QStringLiteral("Nenhum pedido selecionado"), 1, 1);
    return;
  }
  p.opcoes = opcoes_;
  p.politica = PoliticaComissao::Vendedor3;
  if (const int categoria = eCodCat->Text().trimmed().toInt()) p.categoria = categoria;
  const ResultadoBaixaComissao r = BaixarComissoes(p);
  if (!r.feita) {
    ExibirMensagem(r.titulo, r.texto, 1, 1);
    return;
  }
  Aplicar();
  ExibirMensagem(QStringLiteral("Efetuar Baixa"), QStringLiteral("Baixa efetuada"), 4, 1);
}
