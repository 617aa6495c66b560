#include "finance/collection/movsubcherec.h"

#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <exception>

#include "business/grade_celulas.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ui/registro.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "ui_movsubcherec.h"
#include "business/quadro.h"

namespace {

enum ColunaTroca { ColSel, ColBanco, ColAgencia, ColConta, ColCheque, ColPre, ColValor, ColAcrescimo, ColPagar };
// The receipt wizard's cheque grid: bank code, bank, agency, account,
// number, value, good-for date, issuer.
enum ColunaNovoCheque { NovoBanco = 0, NovoAgencia = 2, NovoConta = 3, NovoNumero = 4, NovoValor = 5, NovoPre = 6, NovoEmitente = 7 };

QString MoedaTroca(const Decimal& v) { return FormatoN(static_cast<long double>(v.ParaDouble()), 0).trimmed(); }

void ErroTroca(const QString& texto) {
  ExibirMensagem(QStringLiteral("Erro ao confirmar"), QStringLiteral("Mensagem:|") + texto, 1, 1);
}

}  // namespace

TmovSubCheRec::TmovSubCheRec(QWidget* dono) : TForm(dono) {
  Ui::TmovSubCheRec ui;
  ui.setupUi(this);
  eVlrNov = ui.eVlrNov;
  eVlrAtu = ui.eVlrAtu;
  eVlrDif = ui.eVlrDif;
  pcTro = ui.pcTro;
  sgTro = ui.sgTro;
  bJur = ui.bJur;
  bCon = ui.bCon;
  bCan = ui.bCan;
  sgTro->setColumnCount(ColPagar + 1);
  sgTro->setHorizontalHeaderLabels({QStringLiteral("Sel"), QStringLiteral("Banco"), QStringLiteral("Agência"), QStringLiteral("Conta"),
                                    QStringLiteral("Cheque"), QStringLiteral("Pré-Datado"), QStringLiteral("Valor"),
                                    QStringLiteral("Acréscimo"), QStringLiteral("Vlr a Pagar")});
  sgTro->verticalHeader()->hide();
  connect(sgTro, &QTableWidget::cellDoubleClicked, this, [this](int linha) { AlternarSelecao(linha); });
  connect(sgTro, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
    if (coluna == ColSel) AlternarSelecao(linha);
  });
  connect(bJur, &QPushButton::clicked, this, [this] { JurosMulta(); });
  connect(bCon, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(bCan, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  // The receipt page starts with what the selected cheques come to.
  connect(pcTro, &QTabWidget::currentChanged, this, [this](int pagina) {
    if (pagina == 1 && eValDin) eValDin->setText(MoedaTroca(ValorChequeAtual(Escolha())));
  });
}

TmovSubCheRec::~TmovSubCheRec() {
  // The wizard's panels go back to it, so it frees what it wired.
  if (assistente_)
    for (const char* nome : {"pCab", "pMei"})
      if (auto* painel = pcTro->widget(1)->findChild<QWidget*>(QLatin1String(nome))) painel->setParent(assistente_.get());
  assistente_.reset();
}

bool TmovSubCheRec::TrazerPaineisRecebimento() {
  assistente_.reset(CriarPorClasse(QStringLiteral("TmovRecParBak")));
  if (!assistente_) return false;
  QWidget* pagina = pcTro->widget(1);
  for (const char* nome : {"pCab", "pMei"})
    if (auto* painel = assistente_->findChild<QWidget*>(QLatin1String(nome))) {
      painel->setParent(pagina);
      pagina->layout()->addWidget(painel);
      painel->show();
    }
  if (auto* valores = pagina->findChild<QWidget*>(QStringLiteral("Panel3"))) valores->hide();
  eDatRec = pagina->findChild<QLineEdit*>(QStringLiteral("eDatPgto"));
  eCodCC = pagina->findChild<QLineEdit*>(QStringLiteral("eCodCC"));
  eValDin = pagina->findChild<QLineEdit*>(QStringLiteral("eValRecDin"));
  sgChe = pagina->findChild<QTableWidget*>(QStringLiteral("sgChe"));
  if (!eDatRec || !eCodCC || !eValDin || !sgChe) return false;
  eDatRec->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  connect(eValDin, &QLineEdit::textChanged, this, [this] { Somar(); });
  connect(sgChe, &QTableWidget::cellChanged, this, [this] { Somar(); });
  return true;
}

void TmovSubCheRec::MostrarLista() {
  const QSignalBlocker bloqueio(sgTro);
  sgTro->setRowCount(lista_.linhas.size());
  for (int i = 0; i < lista_.linhas.size(); ++i) {
    const LinhaTroca& l = lista_.linhas[i];
    const QString celulas[] = {l.sel ? QStringLiteral("X") : QString(), QString::number(l.codBan), l.age, l.numCon, l.ch,
                               l.datPre.toString(QStringLiteral("dd/MM/yyyy")), MoedaTroca(l.vlr), MoedaTroca(l.vlrAcr),
                               MoedaTroca(l.VlrPag())};
    for (int c = 0; c <= ColPagar; ++c) DefinirCelula(sgTro, i, c, celulas[c]);
  }
  Somar();
}

void TmovSubCheRec::AlternarSelecao(int linha) {
  if (linha < 0 || linha >= lista_.linhas.size()) return;
  lista_.linhas[linha].sel = !lista_.linhas[linha].sel;
  MostrarLista();
  sgTro->setCurrentCell(linha, ColSel);
}

// The typed value replaces the computed charges of the current cheque;
// every row is unselected, so the user selects again.
void TmovSubCheRec::JurosMulta() {
  const int linha = sgTro->currentRow();
  if (linha < 0 || linha >= lista_.linhas.size()) return;
  int codigo = 0;
  QString resposta;
  PerguntarValor(QStringLiteral("Valor de Juros/Multas"), QStringLiteral("Informe o valor do Juros/multa"), QString(), 2, codigo,
                 resposta);
  if (codigo != 1) return;
  for (LinhaTroca& l : lista_.linhas) l.sel = false;
  lista_.linhas[linha].vlrAcr = ConverterMoeda(resposta);
  MostrarLista();
  sgTro->setCurrentCell(linha, ColSel);
}

EscolhaTroca TmovSubCheRec::Escolha() const {
  EscolhaTroca e;
  e.lista = lista_;
  if (eDatRec) e.dataRecebimento = QDate::fromString(eDatRec->text(), QStringLiteral("dd/MM/yyyy"));
  if (eCodCC) e.conta = eCodCC->text().trimmed().toInt();
  if (eValDin && !eValDin->text().trimmed().isEmpty()) e.dinheiro = ConverterMoeda(eValDin->text());
  for (int i = 0; sgChe && i < sgChe->rowCount(); ++i) {
    if (Celula(sgChe, i, NovoBanco).trimmed().isEmpty()) continue;
    e.cheques << NovoMeioTroca{Celula(sgChe, i, NovoBanco).trimmed().toInt(), Celula(sgChe, i, NovoAgencia).trimmed(),
                               Celula(sgChe, i, NovoConta).trimmed(),     Celula(sgChe, i, NovoNumero).trimmed(),
                               Celula(sgChe, i, NovoEmitente).trimmed(),  ConverterMoeda(Celula(sgChe, i, NovoValor)),
                               QDate::fromString(Celula(sgChe, i, NovoPre).trimmed(), QStringLiteral("dd/MM/yyyy"))};
  }
  return e;
}

void TmovSubCheRec::Somar() {
  const EscolhaTroca e = Escolha();
  const Decimal atual = ValorChequeAtual(e), novos = ValorNovosMeios(e);
  const bool semNovos = !e.dinheiro && e.cheques.isEmpty();
  eVlrAtu->setText(MoedaTroca(atual));
  eVlrNov->setText(semNovos ? QString() : MoedaTroca(novos));
  eVlrDif->setText(semNovos ? QString() : MoedaTroca(novos - atual));
}

void TmovSubCheRec::Executar() {
  if (!PermiteAlterar(QStringLiteral("CadCheRec"))) return;
  const std::optional<ListaTroca> lista = MontarListaTroca(CodChRec, Relogio::Hoje());
  if (!lista) {
    ExibirMensagem(QStringLiteral("Cheque já utilizado"), QStringLiteral("Favor estornar o movimento que usou o cheque"), 1, 1);
    return;
  }
  lista_ = *lista;
  if (!TrazerPaineisRecebimento()) {
    ExibirMensagem(QStringLiteral("Troca de Cheques"), QStringLiteral("Formas de recebimento não disponíveis"), 1, 1);
    return;
  }
  MostrarLista();
  for (;;) {
    if (ShowModal() != mrOk) return;
    if (!eVlrNov->text().trimmed().isEmpty()) break;
    ExibirMensagem(QStringLiteral("Valor dos novos pagamentos"),
                   QStringLiteral("verifique se está com o valor correto dos novos cheques e ou dinheiro/depósito"), 4, 1);
  }
  Postar(Escolha());
}

void TmovSubCheRec::Postar(const EscolhaTroca& e) {
  ResultadoTroca r = ResultadoTroca::Feito;
  try {
    r = TrocarCheques(e);
  } catch (const std::exception& erro) {
    ErroTroca(TextoDaFalha(erro));
    return;
  }
  switch (r) {
    case ResultadoTroca::Feito:
      ExibirMensagem(QStringLiteral("Troca de Cheques"), QStringLiteral("Troca concluída"), 4, 1);
      return;
    case ResultadoTroca::NadaSelecionado:
      ErroTroca(QStringLiteral("Nenhum cheque foi selecionado para a troca"));
      return;
    case ResultadoTroca::SemParcela:
      ErroTroca(QStringLiteral("O cheque selecionado não tem parcela vinculada"));
      return;
    case ResultadoTroca::ChequeAlterado:
      ErroTroca(QStringLiteral("Um cheque selecionado foi usado em outra estação"));
      return;
  }
}

void TmovEstCheRec::Executar() {
  if (!PermiteAlterar(QStringLiteral("CadCheRec"))) return;
  std::optional<RecusaTroca> recusa;
  try {
    recusa = EstornarTrocaCheque(CodChRec);
  } catch (const std::exception& erro) {
    ErroTroca(TextoDaFalha(erro));
    return;
  }
  if (recusa) ExibirMensagem(recusa->titulo, recusa->texto, 4, 1);
  else ExibirMensagem(QStringLiteral("Estorno"), QStringLiteral("Estorno Concluído"), 4, 1);
}
