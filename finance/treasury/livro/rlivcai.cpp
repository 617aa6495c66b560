#include "finance/treasury/livro/rlivcai.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "finance/collection/relatorio_cheques.h"
#include "finance/treasury/movban.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/paineis.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/ordem_relatorio.h"
#include "reports/engine/rsof1.h"
#include "ui_rlivcai.h"

namespace {
const QStringList OrdemLivroCaixa = {
    QStringLiteral("ChRec.codban|Forma Pagamento"), QStringLiteral("receber.codped, parrec.cod|Receber/Parcela"),
    QStringLiteral("receber.codCli|Código Cliente"), QStringLiteral("Cliente.fan|Nome Cliente")};
}  // namespace

tRelLivCai::tRelLivCai(QWidget* dono) : TForm(dono) {
  Ui::tRelLivCai ui;
  ui.setupUi(this);
  eDat = ui.eDat, eCodCc = ui.eCodCc, eCc = ui.eCc, eCodBan = ui.eCodBan, eBan = ui.eBan, eCodCat = ui.eCodCat, eCat = ui.eCat;
  rbDetalhado = ui.rbDetalhado, rbResumido = ui.rbResumido;
  cbCheNaoCon = ui.cbCheNaoCon, cbAgrCli = ui.cbAgrCli, cbImpRed = ui.cbImpRed, cbComanda = ui.cbComanda;
  lbOrd = ui.lbOrd, bSobe = ui.bSobe, bDesce = ui.bDesce;
  Button1 = ui.Button1, Button2 = ui.Button2, bMovPen = ui.bMovPen, bAssFec = ui.bAssFec;
  pTransferencia = ui.pTransferencia, eCodCcTra = ui.eCodCcTra, eAgeTra = ui.eAgeTra, eCcTra = ui.eCcTra, eVlrTra = ui.eVlrTra;
  bConfirmarTra = ui.bConfirmarTra, bCancelarTra = ui.bCancelarTra;
  pAssFec = ui.pAssFec, bProximo = ui.bProximo, bCancelarAss = ui.bCancelarAss;
  pPasso[0] = ui.pPasso1, pPasso[1] = ui.pPasso2, pPasso[2] = ui.pPasso3, pPasso[3] = ui.pPasso4;
  lMarca[0] = ui.lMarca1, lMarca[1] = ui.lMarca2, lMarca[2] = ui.lMarca3, lMarca[3] = ui.lMarca4;
  eValor[0] = ui.eValor1, eValor[1] = ui.eValor2, eValor[2] = ui.eValor3, eValor[3] = ui.eValor4;
  const QLabel* explicacoes[] = {ui.lExplicacao1, ui.lExplicacao2, ui.lExplicacao3, ui.lExplicacao4};
  QLabel* legendas[] = {ui.lCampo1, ui.lCampo2, ui.lCampo3, ui.lCampo4};
  for (int i = 0; i < AssistenteFechamento::Passos; ++i) {
    const_cast<QLabel*>(explicacoes[i])->setText(AssistenteFechamento::Explicacao(i + 1));
    legendas[i]->setText(AssistenteFechamento::Legenda(i + 1));
  }
  KeyPreview = true;
  PrepararOrdemRelatorio(lbOrd, OrdemLivroCaixa, bSobe, bDesce);
  connect(eCodCc, &QLineEdit::textChanged, this, [this] { MostrarConta(); });
  connect(eDat, &QLineEdit::textChanged, this, [this] { bAssFec->setEnabled(false); });
  connect(eCodCcTra, &QLineEdit::textChanged, this, [this] {
    PreencherPorCodigo(QStringLiteral("cc"), {QStringLiteral("cod")}, {eAgeTra, eCcTra}, {QStringLiteral("Age"), QStringLiteral("cc")},
                       {eCodCcTra->text().trimmed()});
  });
  connect(Button1, &QPushButton::clicked, this, [this] { Consultar(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Transferir(); });
  connect(bMovPen, &QPushButton::clicked, this, [this] { Pendentes(); });
  connect(bAssFec, &QPushButton::clicked, this, [this] { AbrirAssistente(); });
  connect(bProximo, &QPushButton::clicked, this, [this] { Proximo(); });
  LigarBotoesPainel(bConfirmarTra, bCancelarTra);
  connect(bCancelarAss, &QPushButton::clicked, this, [this] {
    if (TForm* f = FormularioDe(pAssFec)) f->SetModalResult(mrCancel);
  });
  OnClose = SalvarEstadoFormulario;
  PrepararFormulario(*this);
  imobiliario_ = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  cbAgrCli->setVisible(!imobiliario_);
  // A yes/no option: "1" (or "S") on, anything else off.
  const QString comanda = LerTabelaConfig(QStringLiteral("LivCaiComanda"), QStringLiteral("0")).trimmed().toUpper();
  comanda_ = comanda == QLatin1String("1") || comanda.startsWith(u'S');
  cbComanda->setVisible(comanda_);
  cbComanda->setEnabled(comanda_);
  CorrigirContaChequesLivro();
  MostrarConta();
  bAssFec->setEnabled(false);
}

void tRelLivCai::MostrarConta() {
  PreencherPorCodigo(QStringLiteral("cc"), {QStringLiteral("cod")}, {eCc, eCodBan, eCodCat},
                     {QStringLiteral("cc"), QStringLiteral("CodBan"), QStringLiteral("CodCat")}, {eCodCc->text().trimmed()});
  PreencherPorCodigo(QStringLiteral("banco"), {QStringLiteral("cod")}, {eBan}, {QStringLiteral("Ban")}, {eCodBan->text().trimmed()});
  PreencherPorCodigo(QStringLiteral("categori"), {QStringLiteral("cod")}, {eCat}, {QStringLiteral("Cat")}, {eCodCat->text().trimmed()});
  bAssFec->setEnabled(false);
}

bool tRelLivCai::UmaConta() {
  if (!eCodCc->text().contains(u',')) return true;
  ExibirMensagem(QStringLiteral("Erro Conta/Caixa"), QStringLiteral("Favor informar somente uma conta."), 1, 1);
  eCodCc->setFocus();
  return false;
}

FiltroLivroCaixa tRelLivCai::Filtro() const {
  FiltroLivroCaixa f;
  f.conta = eCodCc->text().trimmed().toInt();
  f.data = data_;
  f.empresa = eCodCat->text().trimmed().toInt();
  const QStringList ordem = ClausulaOrdemRelatorio(lbOrd);
  if (ordem.size() > 1) f.ordem = ordem;
  f.somarCliente = rbDetalhado->isChecked() && !imobiliario_ && cbAgrCli->isChecked();
  f.semDevolvidos = RegCli.Cadastro[EmpresaAtual].Loteamento;
  f.chequesNaoConciliados = cbCheNaoCon->isChecked();
  f.vendas = !imobiliario_;
  f.imobiliario = imobiliario_;
  return f;
}

void tRelLivCai::Consultar() {
  if (!UmaConta()) return;
  const QString conta = eCodCc->text().trimmed();
  if (!VerificarPermissao(QStringLiteral("Mov-") + conta, QStringLiteral("CadCc"),
                          QStringLiteral("Você não tem permissão para movimentar essa conta")))
    return;
  if (!ValidarData(eDat->text())) {
    ExibirMensagem(QStringLiteral("Erro ao imprimir"), QStringLiteral("Informe uma data válida"), 1, 1);
    eDat->setFocus();
    return;
  }
  data_ = ConverterData(eDat->text());
  if (data_ > Relogio::Hoje() &&
      ExibirMensagem(QStringLiteral("Informação duvidosa"),
                     QStringLiteral("Você informou uma data maior que o dia de hoje, deseja continuar?"), 2, 2) != 1)
    return;
  if (conta.isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao imprimir"), QStringLiteral("Informe um caixa"), 1, 1);
    return;
  }
  leitura_ = LerLivroCaixa(Filtro());
  // The company had no sale of the day: the sales were read without it.
  if (leitura_.vendasSemEmpresa) eCodCat->clear();
  ExecutarRelatorioTexto(RelSof1, PastaSistema + QStringLiteral("\\ini\\MovCai.ini"), [this] { ImprimeSof(); });
  bAssFec->setEnabled(true);
}

void tRelLivCai::Transferir() {
  if (!UmaConta()) return;
  eCodCcTra->clear();
  eVlrTra->clear();
  if (ExibirPainelModal(pTransferencia, QStringLiteral("Transferência"), QStringLiteral("fTransferencia")) != mrOk) return;
  auto banco = std::make_unique<TmovBan>(this);
  banco->LivCai = true;
  banco->CodCcAtu = eCodCc->text().trimmed();
  banco->CodCcTra = eCodCcTra->text().trimmed();
  banco->BitBtn3Click(false);
  if (banco->vNotPod) return;
  banco->eDat->setText(eDat->text());
  banco->edTipo->setText(QStringLiteral("6"));
  banco->eVlr->setText(eVlrTra->text().trimmed());
  banco->btlancarClick();
}

void tRelLivCai::Pendentes() {
  if (!VerificarAcesso(QStringLiteral("MovBan"))) return;
  if (!UmaConta()) return;
  auto banco = std::make_unique<TmovBan>(this);
  banco->CodCcAtu = eCodCc->text().trimmed();
  banco->LivCai = true;
  banco->ShowModal();
}

void tRelLivCai::AbrirAssistente() {
  assistente_.emplace(ValoresLivroCaixa{SaldoAnt, SomaEntDin, SomaSaiDin, ValDinCai, data_.toString(QStringLiteral("dd/MM/yyyy"))});
  for (int i = 0; i < AssistenteFechamento::Passos; ++i) eValor[i]->clear();
  MostrarPassos();
  eValor[0]->setFocus();
  ExibirPainelModal(pAssFec, QStringLiteral("Assistente Fechamento de Caixa"), QStringLiteral("fAssistenteFechamento"));
  assistente_.reset();
}

void tRelLivCai::MostrarPassos() {
  for (int i = 0; i < AssistenteFechamento::Passos; ++i) {
    const int passo = i + 1;
    pPasso[i]->setVisible(assistente_->Visivel(passo));
    pPasso[i]->setEnabled(assistente_->Habilitado(passo));
    lMarca[i]->setText(assistente_->Marca(passo));
  }
}

void tRelLivCai::Proximo() {
  if (!assistente_ || assistente_->PassoAtual() > AssistenteFechamento::Passos) return;
  const int i = assistente_->PassoAtual() - 1;
  const std::optional<MensagemFechamento> m = assistente_->Proximo(ConverterMoeda(eValor[i]->text()));
  MostrarPassos();
  if (assistente_->PassoAtual() > AssistenteFechamento::Passos) {
    // The dialog closes before the verdict is told.
    if (TForm* f = FormularioDe(pAssFec)) f->SetModalResult(mrOk);
  } else if (!m) {
    eValor[assistente_->PassoAtual() - 1]->setFocus();
  }
  if (m) {
    ExibirMensagem(m->titulo, m->texto, m->informacao ? 4 : 1, 1);
    if (assistente_->PassoAtual() <= AssistenteFechamento::Passos) eValor[i]->setFocus();
  }
}
