// Posting from the entry panel: the checks in the order the user meets
// them, then one transaction for the entry (and its transfer or cheque).
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "business/quadro.h"
#include "business/saldo_conta.h"
#include "business/sql_meu.h"
#include "finance/treasury/conciliacao.h"
#include "finance/treasury/movban.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/registro.h"
#include "ui_movban_transferencia.h"

namespace {

// "Creditar na Conta:": "&Confirmar" only for an account that exists.
class TmovBanTra : public TForm {
public:
  explicit TmovBanTra(QWidget* dono) : TForm(dono) {
    ui.setupUi(this);
    QObject::connect(ui.eCodCcTra, &QLineEdit::textChanged, this, [this] { Procurar(); });
    QObject::connect(ui.bConfirmar, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    QObject::connect(ui.bCancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  }
  int Destino() const { return ui.eCodCcTra->text().trimmed().toInt(); }

private:
  void Procurar() {
    const QString codigo = ui.eCodCcTra->text().trimmed();
    bool numero = false;
    const int conta = codigo.toInt(&numero);
    const ResultadoPg r =
        numero ? ExecutarMeu(QStringLiteral("select rtrim(c.cc), rtrim(b.ban) from cc c left join banco b "
                                            "on b.cod = c.codban where c.cod = $1"),
                             {conta})
               : ResultadoPg();
    const bool existe = numero && r.Linhas() > 0;
    ui.eContaTra->setText(existe ? TextoEm(r, 0, 0) : QString());
    ui.eBancoTra->setText(existe ? TextoEm(r, 0, 1) : QString());
    ui.bConfirmar->setEnabled(existe);
  }
  Ui::TmovBanTra ui;
};

void RecusarLancamentoMovBan(const QString& cabecalho, const QString& texto, QWidget* foco, int figura = 1) {
  ExibirMensagem(cabecalho, texto, figura, 1);
  if (foco) foco->setFocus();
}

}  // namespace

bool TmovBan::DataAceita(QDate& data) {
  data = QDate::fromString(eDat->text(), QStringLiteral("dd/MM/yyyy"));
  if (!data.isValid()) {
    RecusarLancamentoMovBan(QStringLiteral("Lançamento não efetuado"), QStringLiteral("Data Incorreta"), eDat);
    return false;
  }
  if (DataLancamentoDistante(data, Relogio::Hoje()) &&
      ExibirMensagem(QStringLiteral("Atenção"),
                     QStringLiteral("A Data de Lançamento está muito distante da data atual.|Deseja alterá-la?"), 2,
                     2) == 1) {
    eDat->setFocus();
    return false;
  }
  return true;
}

bool TmovBan::ValorAceito(int tipo, Decimal& valor) {
  valor = ConverterMoeda(eVlr->text().trimmed());
  if (valor <= Decimal()) {
    RecusarLancamentoMovBan(QStringLiteral("Lançamento não efetuado"), QStringLiteral("Valor tem que ser maior que zero"),
                            eVlr);
    return false;
  }
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select rtrim(debcre) from tipcc where cod = $1"), {tipo});
  if (TextoEm(r, 0, 0).toUpper() == QStringLiteral("D")) valor = -valor;
  return true;
}

bool TmovBan::DestinoTransferencia(int& destino) {
  if (LivCai) {
    destino = CodCcTra.trimmed().toInt();
    return true;
  }
  auto dialogo = std::make_unique<TmovBanTra>(this);
  if (dialogo->ShowModal() != mrOk) {
    ExibirMensagem(QStringLiteral("Movimento cancelado"), QStringLiteral("Transferência não executada"), 4, 1);
    return false;
  }
  destino = dialogo->Destino();
  return true;
}

void TmovBan::ChequeDevolvido(const QDate& data) {
  if (!FormularioRegistrado(QStringLiteral("TmovCheDev"))) return;
  std::unique_ptr<TForm> devolucao(CriarFormulario(QStringLiteral("TmovCheDev")));
  if (!devolucao) return;
  if (auto* campo = devolucao->findChild<QLineEdit*>(QStringLiteral("eDat")))
    campo->setText(data.toString(QStringLiteral("dd/MM/yyyy")));
  devolucao->ShowModal();
  devolucao.reset();
  MostrarConta();
  eDat->setFocus();
  edTipo->clear();
}

void TmovBan::btlancarClick() {
  const QString textoTipo = edTipo->text().trimmed();
  if (textoTipo.isEmpty()) {
    RecusarLancamentoMovBan(QStringLiteral("Não pode efetuar movimento"), QStringLiteral("Campo \"Tipo\" não foi informado"),
                            edTipo);
    return;
  }
  const int tipo = textoTipo.toInt();
  if (tipo == TipoPagar || tipo == TipoReceber) {
    RecusarLancamentoMovBan(QStringLiteral("Não pode efetuar movimento"),
                            QStringLiteral("Para pagamento e recebimentos utilize o contas a pagar e o contas a receber"),
                            nullptr);
    return;
  }
  QDate data;
  if (!DataAceita(data)) return;
  if (ExecutarMeu(QStringLiteral("select 1 from tipcc where cod = $1"), {tipo}).Linhas() == 0) {
    RecusarLancamentoMovBan(QStringLiteral("Lançamento não efetuado"), QStringLiteral("Tipo de Lançamento incorreto"),
                            edTipo);
    return;
  }
  if (tipo == TipoChCliDevolvido) {
    ChequeDevolvido(data);
    return;
  }
  MovimentoBanco m;
  m.conta = conta_;
  m.data = data;
  m.tipo = tipo;
  m.documento = edDocumento->text().trimmed();
  if (!ValorAceito(tipo, m.valor)) return;
  if (tipo == TipoTransferencia) {
    if (!DestinoTransferencia(m.destino)) return;
    m.documentoDestino = DocumentoDestinoTransferencia(conta_, LivCai ? QString() : m.documento);
    m.documento = DocumentoOrigemTransferencia(m.documento, m.destino, LivCai);
  }
  try {
    const ResultadoMovimento r = LancarMovimentoBanco(m);
    if (r == ResultadoMovimento::ChequeJaConciliado) {
      ExibirMensagem(QStringLiteral("Cheque conciliado"), QStringLiteral("O cheque já está conciliado"), 4, 1);
      return;
    }
    if (r == ResultadoMovimento::DestinoInexistente) {
      ExibirMensagem(QStringLiteral("Movimento cancelado"), QStringLiteral("Transferência não executada"), 4, 1);
      return;
    }
  } catch (const EDatabaseError& e) {
    ExibirMensagem(QStringLiteral("Lançamento não efetuado"), TextoDaFalha(e), 1, 1);
    return;
  }
  MostrarConta();
  if (pPendentes->isVisible()) RecarregarPendentes();
  LimparEntrada();
}
