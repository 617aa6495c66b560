// The buttons of "Retorno" that act on the rows read: "Receber", the
// printed listing and the receipts.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <memory>

#include "business/recibos.h"
#include "finance/collection/impret.h"
#include "finance/collection/recebimento_retorno.h"
#include "finance/collection/retorno/modelo_retorno.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {
constexpr int kLarguraRetorno = 133;

QString DataListagemRetorno(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString ValorListagemRetorno(Decimal v) { return FormatoN(static_cast<long double>(v.ParaDouble()), 10); }
}  // namespace

bool TImpRet::CreditoNoMesAtual() {
  if (!OpcoesReceber.RetornoMesCredito || !cbDatCre->isChecked()) return true;
  const int i = DBGrid1->currentRow();
  const QDate credito = i >= 0 && i < static_cast<int>(linhas_.size()) ? linhas_[i].DatLanCc : QDate();
  // The month number alone, as the installations have always compared it.
  if (credito.isValid() && credito.month() == Relogio::Hoje().month()) return true;
  ExibirMensagem(QStringLiteral("Verificar o Baixar com data de Crédito"),
                 QStringLiteral("Pois o mês da data de crédito está diferente do mês da data atual"), 4, 1);
  return false;
}

QString TImpRet::CarteiraRemessa() {
  int codigo = 0;
  QString carteira;
  PerguntarValor(QStringLiteral("Selecione a Carteira"), QStringLiteral("Qual Carteira:"), QString(), 0, codigo, carteira);
  return codigo == 1 ? carteira.trimmed() : QString();
}

void TImpRet::Button1Click() {
  if (!VerificarPermissao(QStringLiteral("Pag"), QStringLiteral("CadRec"), QStringLiteral("Não pode receber"))) return;
  if (!CreditoNoMesAtual()) return;
  const ContaRetorno conta = EncontrarConta(cabecalho_);
  if (conta.situacao != ContaRetorno::Situacao::Encontrada) {
    ExibirMensagem(QStringLiteral("Conta corrente não encontrada"),
                   QStringLiteral("Banco: ") + cabecalho_.Banco + QStringLiteral("|Agência: ") + cabecalho_.Agencia +
                       QStringLiteral("|Conta: ") + cabecalho_.Conta + QStringLiteral("|Cedente: ") + cabecalho_.Cedente,
                   4, 1);
    return;
  }
  PedidoRecebimentoRetorno pedido;
  pedido.banco = cabecalho_.Banco;
  pedido.conta = conta.cod;
  pedido.dataCredito = cbDatCre->isChecked();
  pedido.gerarRemessa = VerificarAcesso(QStringLiteral("CadRec.GerRemAutRet"), false);
  if (pedido.gerarRemessa && OpcoesReceber.RetornoCarteiraRemessa) pedido.carteira = CarteiraRemessa();
  const ResultadoRecebimentoRetorno r = ReceberLinhasRetorno(linhas_, pedido);
  MostrarLinhas();
  if (r.arquivoIncorreto) return;
  if (!r.remessa.isEmpty()) {
    std::unique_ptr<TForm> remessa(CriarFormulario(QStringLiteral("tExpRem")));
    if (remessa) {
      remessa->setProperty("CodParRec", r.remessa.join(u','));
      remessa->ShowModal();
    }
  }
  ExibirMensagem(QStringLiteral("Retorno"), QStringLiteral("Recebimento concluído"), 4, 1);
  FileListBox1->setFocus();
}

void TImpRet::Button2Click() {
  ExecutarRelatorioTexto(RelSof1, PastaSistema + QStringLiteral("\\ini\\rRet.ini"), [this] { ImprimeSof(); });
}

void TImpRet::CabecalhoSof(tRelSof1& r) {
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 112, 127);
  r.ImprimeTexto(1, ++linha, QString(kLarguraRetorno, u'-'));
  const QListWidgetItem* item = FileListBox1->currentItem();
  r.ImprimeTexto(1, ++linha, QStringLiteral("Arquivo de Retorno: ") + Edit1->text().trimmed() + u'\\' +
                                 (item ? item->text() : QString()));
  r.ImprimeTexto(1, ++linha, QString(kLarguraRetorno, u'='));
  ++linha;
  r.ImprimeTexto(1, linha, QStringLiteral("Movimento"));
  r.ImprimeTexto(20, linha, QStringLiteral("Cliente"));
  if (UsaImobiliaria)
    r.ImprimeTexto(47, linha, QStringLiteral("Imóvel"));
  else
    r.ImprimeTexto(63, linha, QStringLiteral("Custas"));
  r.ImprimeTexto(74, linha, QStringLiteral("Vcto"));
  r.ImprimeTexto(86, linha, QStringLiteral("   VlrOrig"));
  r.ImprimeTexto(98, linha, QStringLiteral("Pgto"));
  r.ImprimeTexto(110, linha, QStringLiteral("   VlrPago"));
  r.ImprimeTexto(122, linha, QStringLiteral(" Creditado"));
  r.ImprimeTexto(1, ++linha, QString(kLarguraRetorno, u'-'));
}

void TImpRet::ImprimeSof() {
  if (!RelSof1) return;
  tRelSof1& r = *RelSof1;
  // The engine's text mode takes 8 or 12 (any other size is refused with a
  // message); 8 holds the listing's 133 columns.
  IniciarRelatorioTexto(r, 8, 0, nullptr);
  CabecalhoSof(r);
  const int n = static_cast<int>(linhas_.size());
  for (int i = 0; i < n; ++i) {
    const LinhaRetorno& l = linhas_[i];
    const int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, l.SerCodMov + u'-' + DescricaoOcorrencia(*modelo_, Banco, l.SerCodMov).left(15));
    if (UsaImobiliaria) {
      r.ImprimeTexto(20, linha, l.Cli.left(25));
      r.ImprimeTexto(47, linha, l.DesImo.left(26));
    } else {
      r.ImprimeTexto(20, linha, l.Cli.left(40));
      r.ImprimeTexto(63, linha, l.ValCus.Formatar(2));
    }
    r.ImprimeTexto(74, linha, DataListagemRetorno(l.DatVen));
    r.ImprimeTexto(86, linha, ValorListagemRetorno(l.ValOri));
    r.ImprimeTexto(98, linha, DataListagemRetorno(l.DatRec));
    r.ImprimeTexto(110, linha, ValorListagemRetorno(l.ValPag));
    r.ImprimeTexto(122, linha, DataListagemRetorno(l.DatLanCc));
    if (r.texto.EjetarPagina && i + 1 < n) {
      r.EjectTexto();
      CabecalhoSof(r);
    }
  }
  r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 2, QStringLiteral("Soma Liquidacao: ") + eSomLiq->text());
  r.finalizar(true);
}

void TImpRet::bReciboClick() {
  // The first press takes every row; later presses go on from the current one.
  const int desde = Primeiro ? reciboDesde_ : 0;
  QStringList contas;
  for (int i = desde; i < static_cast<int>(linhas_.size()); ++i) {
    const LinhaRetorno& l = linhas_[i];
    const int cod = l.SerCodMov.toInt();
    if ((cod == 6 || cod == 17 || cod == 8) && !l.Cli.isEmpty() && l.CodParRec != 0)
      contas << QString::number(l.CodParRec);
  }
  reciboDesde_ = static_cast<int>(linhas_.size());
  // A real-estate company prints its receipts at once, without the dialog.
  ImprimirReciboDireto = UsaImobiliaria;
  GerarTextoReciboReceber(contas.join(u'|'));
  ImprimirReciboDireto = false;
  Primeiro = true;
}
