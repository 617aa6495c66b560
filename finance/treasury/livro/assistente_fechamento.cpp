#include "finance/treasury/livro/assistente_fechamento.h"

#include <utility>

namespace {
const Decimal kToleranciaSaldoAnterior = Decimal::DeBruto(100);   // 0.01

QString DiferencaDinheiroEmCaixa(bool aMais) {
  if (aMais)
    return QStringLiteral("Tem mais dinheiro no caixa do que no sistema, pode ter ocorrido:|"
                          "Recebimento que não foi lançado no sistema|"
                          "Pagamento lançado no sistema que não existiu|"
                          "Transferência incorreta ou não lançada");
  return QStringLiteral("Tem menos dinheiro no caixa do que no sistema, pode ter ocorrido:|"
                        "Recebimento lançado errado|"
                        "Pagamento que não foi lançado no sistema|"
                        "Transferência incorreta ou não lançada");
}

Decimal Absoluto(const Decimal& v) { return v < Decimal() ? -v : v; }
}  // namespace

AssistenteFechamento::AssistenteFechamento(ValoresLivroCaixa valores) : valores_(std::move(valores)) {}

QString AssistenteFechamento::Marca(int passo) const {
  if (passo == atual_) return QStringLiteral("→");
  if (passo < atual_) return QStringLiteral("✓");
  return {};
}

QString AssistenteFechamento::Legenda(int passo) {
  switch (passo) {
    case 1: return QStringLiteral("Dinheiro em Caixa:");
    case 2: return QStringLiteral("Saldo Anterior:");
    case 3: return QStringLiteral("Dinheiro Entrou:");
    case 4: return QStringLiteral("Dinheiro Saiu:");
  }
  return {};
}

QString AssistenteFechamento::Explicacao(int passo) {
  switch (passo) {
    case 1: return QStringLiteral("Informe o total de dinheiro que tem no caixa agora, nesse momento.");
    case 2: return QStringLiteral("Informe o valor que tinha no caixa quando você abriu a loja hoje de manhã.");
    case 3: return QStringLiteral("Informe o total de dinheiro que entrou no caixa, incluindo vendas a vista e crediário.");
    case 4: return QStringLiteral("Informe o total de dinheiro que saiu do caixa, incluindo transferências, caso tenha.");
  }
  return {};
}

std::optional<MensagemFechamento> AssistenteFechamento::Diferenca(const Decimal& digitado) const {
  switch (atual_) {
    case 1:
      if (digitado == valores_.ValDinCai) return std::nullopt;
      return MensagemFechamento{QStringLiteral("Dinheiro Caixa Diferente"), DiferencaDinheiroEmCaixa(digitado > valores_.ValDinCai)};
    case 2:
      // The opening balance is carried from earlier days: a cent of
      // rounding there is no error of today's box.
      if (Absoluto(valores_.SaldoAnt - digitado) <= kToleranciaSaldoAnterior) return std::nullopt;
      return MensagemFechamento{
          QStringLiteral("Saldo Inicial Diferente"),
          QStringLiteral("O Saldo Inicial do dia ") + valores_.Data.left(2) +
              QStringLiteral(" é diferente do valor que você informou, talvez o caixa do dia anterior não esteja correto, "
                             "favor conferi-lo.||O sistema transporta automaticamente o valor final do caixa anterior para o "
                             "saldo inicial do dia seguinte, se o caixa anterior estiver incorreto não é possível fechar o "
                             "caixa seguinte")};
    case 3:
      if (digitado == valores_.SomaEntDin) return std::nullopt;
      return MensagemFechamento{QStringLiteral("Entrada em Dinheiro Diferente"),
                                QStringLiteral("O valor em dinheiro informado não coincide com o valor lançado, favor olhar "
                                               "todas as vendas em dinheiro para verificar se foram lançadas corretamente")};
    case 4:
      if (digitado == valores_.SomaSaiDin) return std::nullopt;
      return MensagemFechamento{QStringLiteral("Saída em Dinheiro Diferente"),
                                QStringLiteral("O valor em dinheiro informado não coincide com o valor lançado, favor olhar "
                                               "todas as despesas e possíveis retiradas")};
  }
  return std::nullopt;
}

// Every step matched the system; the typed values must still make sense
// together.
MensagemFechamento AssistenteFechamento::Veredito() const {
  if (digitados_[3] > digitados_[1] + digitados_[2])
    return {QStringLiteral("Saiu mais dinheiro que o possível"),
            QStringLiteral("O total de saídas foi superior ao valor que tinha no caixa, isso não é possível, favor verificar "
                           "as entradas e as saídas.")};
  return {QStringLiteral("Conferência Concluída"), QStringLiteral("O assistente não encontrou nenhum erro."), true};
}

std::optional<MensagemFechamento> AssistenteFechamento::Proximo(const Decimal& digitado) {
  if (atual_ > Passos) return std::nullopt;
  if (auto diferenca = Diferenca(digitado)) return diferenca;
  digitados_[atual_ - 1] = digitado;
  ++atual_;
  if (atual_ > Passos) return Veredito();
  return std::nullopt;
}
