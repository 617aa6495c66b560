#include "foundation/mensagem.h"

#include <stdexcept>
#include <vector>

#include "foundation/dialogos.h"

namespace {
// One entry of the message catalogue.
struct tItemMensagem {
  QString chave;
  QString Caption;     // the heading
  QString Mensagem;    // the text, "|" breaks the line
  int imagem;
  int botoes;
  int Help;            // help context
};

std::vector<tItemMensagem> Catalogo() {
  return {
      {QStringLiteral("ConPag_NaoCad"), QStringLiteral("Condições de Pagamento"),
       QStringLiteral("Não existe Condições de Pagamento cadastrada.|Cadastre as condições de pagamento para poder "
                      "usar esse recurso"),
       4, 1, 9000},
  };
}
}  // namespace

int ExibirMensagem(const QString& cabecalho, const QString& texto, int imagem, int botoes) {
  return DialogosAtuais().Mensagem(cabecalho, texto, imagem, botoes);
}

int ExibirMensagemBotoes(const QString& cabecalho, const QString& texto, int imagem, const QList<int>& resultados,
                         const QStringList& legendas, int segundosFechar, int segundosHabilitar) {
  if (legendas.size() < resultados.size())
    throw std::invalid_argument("ExibirMensagemBotoes: menos legendas que botões");
  return DialogosAtuais().MensagemBotoes(cabecalho, texto, imagem, resultados, legendas, segundosFechar,
                                         segundosHabilitar);
}

int ExibirMensagemBotoesFocada(const QString& cabecalho, const QString& texto, int imagem,
                               const QList<int>& resultados, const QStringList& legendas, int emFoco) {
  if (legendas.size() < resultados.size())
    throw std::invalid_argument("ExibirMensagemBotoes: menos legendas que botões");
  return DialogosAtuais().MensagemBotoesFocada(cabecalho, texto, imagem, resultados, legendas, emFoco);
}

int ExibirMensagemCatalogo(const QString& chave) {
  for (const tItemMensagem& item : Catalogo())
    if (item.chave.compare(chave, Qt::CaseInsensitive) == 0)
      return DialogosAtuais().MensagemCatalogo(item.Caption, item.Mensagem, item.imagem, item.botoes, item.Help);
  throw std::out_of_range("ExibirMensagemCatalogo: chave fora do catálogo: " + chave.toStdString());
}

void FecharMensagem() { DialogosAtuais().FecharMensagem(); }

void PerguntarValor(const QString& legenda, const QString& mensagem, const QString& valorInicial, int tipo,
                    int& codigoResposta, QString& resposta) {
  codigoResposta = DialogosAtuais().PerguntarValor(legenda, mensagem, valorInicial, tipo, resposta);
  if (codigoResposta != 1) resposta.clear();
}
