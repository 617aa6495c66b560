#include "finance/treasury/caixa/comprovante_tef.h"

#include "finance/treasury/caixa/impressora_caixa.h"
#include "foundation/decimal.h"
#include "foundation/mensagem.h"
#include "foundation/texto/formato_n.h"
#include "platform/impressora_fiscal.h"
#include "platform/tef.h"

namespace {
// One voucher line as the printer takes it: the value from the line's 11th
// character, its first two double quotes removed, a line feed added.
QString LinhaComprovanteTef(const QString& linha) {
  QString texto = linha.mid(10);
  for (int i = 0; i < 2; ++i) {
    const int aspas = texto.indexOf(u'"');
    if (aspas >= 0) texto.remove(aspas, 1);
  }
  return texto + u'\n';
}

// Sends one text, asking again while the printer refuses it; the last
// result.
int EnviarLinhaTef(ImpressoraCaixa& impressora, const QString& texto) {
  int r = impressora.Conferir(impressora.Dispositivo().UsarComprovanteVinculado(texto));
  while (r < 1 && PerguntarNovaTentativaTef())
    r = impressora.Conferir(impressora.Dispositivo().UsarComprovanteVinculado(texto));
  return r;
}

// The quantas lines after the line inicio; the last result (1 when none).
int ImprimirViaTef(ImpressoraCaixa& impressora, const RespostaTef& resposta, int inicio, int quantas) {
  int r = 1;
  for (int i = inicio + 1; i <= inicio + quantas && i < resposta.Linhas().size() && r >= 1; ++i)
    r = EnviarLinhaTef(impressora, LinhaComprovanteTef(resposta.Linhas()[i]));
  return r;
}

int ImprimirViasTef(ImpressoraCaixa& impressora, const RespostaTef& resposta) {
  const int cliente = resposta.Contagem(QStringLiteral("712-000")), loja = resposta.Contagem(QStringLiteral("714-000"));
  if (cliente > 0 && loja > 0) {
    const int inicio = resposta.Linha(QStringLiteral("712-000"));
    int r = ImprimirViaTef(impressora, resposta, inicio, cliente);
    for (int i = 0; i < 7 && r >= 1; ++i) r = EnviarLinhaTef(impressora, QStringLiteral("\n"));
    if (r < 1) return r;
    impressora.Conferir(impressora.Dispositivo().AcionarGuilhotina(0));
    return ImprimirViaTef(impressora, resposta, inicio + cliente + 1, loja);
  }
  // A single voucher: its lines once.
  const int unica = resposta.Contagem(QStringLiteral("028-000"));
  return unica > 0 ? ImprimirViaTef(impressora, resposta, resposta.Linha(QStringLiteral("028-000")), unica) : 1;
}
}  // namespace

bool PerguntarNovaTentativaTef() {
  return ExibirMensagem(QStringLiteral("Erro ao imprimir comprovante TEF"),
                        QStringLiteral("Ocorreu uma falha de comunicação com a impressora, deseja tentar imprimir novamente?"),
                        2, 2) == 1;
}

bool ContinuarSemGerenciadorTef() {
  return ExibirMensagemBotoes(QStringLiteral("Erro no gerenciador TEF."),
                              QStringLiteral(" O gerenciador TEF não está ativo. Tente ativá-lo ou entre em contato com o "
                                             "suporte. O que deseja fazer?"),
                              2, {1, 2}, {QStringLiteral("&Continuar em dinheiro"), QStringLiteral("Cancelar a operação")}) == 1;
}

bool ConsultarGerenciadorTef(TrocaTef& troca, bool& cartao) {
  cartao = troca.GerenciadorAtivo();
  return cartao || ContinuarSemGerenciadorTef();
}

bool ImprimirComprovanteTEF(ImpressoraCaixa& impressora, const TrocaTef& troca, const Decimal& pValCar,
                            const QString& numeroCupom, DadosTef& dados) {
  int r = 0;
  for (;;) {
    const RespostaTef resposta = troca.LerResposta();
    dados = {resposta.Valor(QStringLiteral("010-000")), resposta.Valor(QStringLiteral("012-000")),
             resposta.Valor(QStringLiteral("027-000"))};
    r = impressora.Conferir(impressora.Dispositivo().AbrirComprovanteVinculado(
        QStringLiteral("Cartão"), FormatoN(static_cast<long double>(pValCar.ParaDouble())), numeroCupom));
    if (r >= 1) {
      r = ImprimirViasTef(impressora, resposta);
      break;
    }
    if (!PerguntarNovaTentativaTef()) break;
  }
  return r >= 1;
}
