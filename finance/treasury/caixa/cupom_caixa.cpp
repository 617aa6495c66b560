#include "finance/treasury/caixa/cupom_caixa.h"

#include <QFile>
#include <exception>

#include "business/sql_meu.h"
#include "finance/treasury/caixa/cupom_caixa_registro.h"
#include "finance/treasury/caixa/impressora_caixa.h"
#include "foundation/ini/caminho.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/relogio.h"
#include "foundation/texto/formato_n.h"
#include "platform/impressora_fiscal.h"
#include "business/quadro.h"

namespace {
// The printer's line break: line feed, then carriage return.
const QString QuebraCupomCaixa = QStringLiteral("\n\r");

void AvisoCupomCaixa(const QString& texto) { AvisarAposTransacao(QString(), texto, 0); }

// The closing message: the greeting, a rule and the customer's data when
// the customer exists, each line cut at 48.
QString MensagemFinalCaixa(const QString& saudacao, int codCli) {
  const QString regra(48, u'-');
  QString texto = saudacao + QuebraCupomCaixa + regra + QuebraCupomCaixa;
  const ResultadoPg c = ExecutarMeu(QStringLiteral("select raz, cgc, rua, bai, fon from cliente where cod = $1"), {codCli});
  if (c.Linhas() == 0) return texto;
  const char* const rotulos[] = {"Cliente.: ", "CNPJ/CPF: ", "Endereco: ", "Bairro..: ", "Fone....: "};
  for (int i = 0; i < 5; ++i) texto += (QString::fromUtf8(rotulos[i]) + TextoEm(c, 0, i)).left(48) + QuebraCupomCaixa;
  return texto + regra + QuebraCupomCaixa;
}

// Steps of the text channel's coupon; each false after its message.
bool ProgramarFormasCaixa(ImpressoraCaixa& i) {
  const int soma = i.Comando({QStringLiteral("71"), QStringLiteral("Cheque")}) +
                   i.Comando({QStringLiteral("71"), QStringLiteral("Cartao")}) +
                   i.Comando({QStringLiteral("71"), QStringLiteral("Prazo")});
  if (soma == 0) return true;
  AvisoCupomCaixa(QStringLiteral("Não foi possível Colocar Formas de Pagamento na Impressora"));
  return false;
}

bool NumeroCupomCaixa(ImpressoraCaixa& i, QString& numero) {
  const int r = i.Comando({QStringLiteral("30")});
  int erroIo = 0;
  numero = ImpressoraCaixa::LerRetorno(erroIo);
  if (erroIo != 0) {
    AvisarAposTransacao(QStringLiteral("Erro ao pegar Número do Cupom"),
                        QStringLiteral("Não foi possível abrir o arquivo de retorno da impressora.||IO Error: ") +
                            QString::number(erroIo), 1);
    return false;
  }
  if (r == 0 && !numero.trimmed().isEmpty()) return true;
  AvisoCupomCaixa(QStringLiteral("Erro ao pegar número de cupom"));
  return false;
}

bool VenderItensCaixa(ImpressoraCaixa& i, const VendaCaixa& venda) {
  for (const ItemVendaCaixa& item : venda.Itens) {
    int r = i.Comando({QStringLiteral("62"), QStringLiteral("51"), item.Uni.left(2).leftJustified(2)});
    if (r != 0) AvisoCupomCaixa(QStringLiteral("Erro ao imprimir unidade do item ") + QString::number(r));
    r = i.Comando({QStringLiteral("09"), item.CodBar, DescricaoComando(item.Mer), AliquotaComando(item.AliIcm, i.aliquotas),
                   QuantidadeComando(item.QuaVen), ValorUnitarioComando(item.ValVen), QStringLiteral("0000")});
    if (r != 0) {
      AvisoCupomCaixa(QStringLiteral("Erro ao imprimir item ") + QString::number(r));
      return false;
    }
  }
  return true;
}

bool AjusteCaixa(ImpressoraCaixa& i, const ValoresCupomCaixa& v) {
  const Decimal diferenca = DiferencaCupomCaixa(v);
  const bool acrescimo = diferenca > Decimal();
  if (i.Comando({QStringLiteral("32"), acrescimo ? QStringLiteral("a") : QStringLiteral("d"),
                 CentavosComando(acrescimo ? diferenca : -diferenca)}) == 0)
    return true;
  AvisoCupomCaixa(QStringLiteral("Erro ao imprimir Acréscimo/Desconto."));
  return false;
}

// Every form with an amount is sent, even after one failed.
bool PagamentosCaixa(ImpressoraCaixa& i, const ValoresCupomCaixa& v) {
  const struct {
    const char* forma;
    Decimal valor;
    const char* texto;
  } formas[] = {{"01", v.ValDin, "Forma de Pagamento Dinheiro"}, {"02", v.ValChe, "Forma de Pagamento Cheque"},
                {"03", v.ValCar, "Forma de Pagamento Cartão"}, {"04", v.ValPra, "Forma de Pagamento a Prazo"}};
  bool ok = true;
  for (const auto& f : formas) {
    if (f.valor <= Decimal()) continue;
    if (i.Comando({QStringLiteral("72"), QString::fromLatin1(f.forma), CentavosComando(f.valor)}) != 0) {
      AvisarAposTransacao(QStringLiteral("Erro ao Enviar para Impressora"), QString::fromUtf8(f.texto), 1);
      ok = false;
    }
  }
  return ok;
}

bool FecharCupomTextoCaixa(ImpressoraCaixa& i, const VendaCaixa& venda) {
  const QString mensagem = MensagemFinalCaixa(QString(18, u' ') + QStringLiteral("Volte Sempre..."), venda.CodCli);
  if (i.Comando({QStringLiteral("34"), mensagem}) == 0) return true;
  AvisarAposTransacao(QStringLiteral("Erro ao Enviar para Impressora"), QStringLiteral("Mensagem Final"), 1);
  return false;
}

// The alternative library's tax field: "FF", "II", "NN" or the rate's
// whole part and two decimals.
QString AliquotaAlternativaCaixa(const Decimal& aliIcm) {
  if (aliIcm == Decimal(-1)) return QStringLiteral("FF");
  if (aliIcm == Decimal(0)) return QStringLiteral("II");
  if (aliIcm == Decimal(-2)) return QStringLiteral("NN");
  const QString t = FormatoN(static_cast<long double>(aliIcm.ParaDouble()), 5);
  return t.mid(0, 2) + t.mid(3, 2);
}

void ErroDesconhecidoCaixa(const std::exception& e) {
  AvisarAposTransacao(QStringLiteral("Erro Desconhecido"), TextoDaFalha(e), 1);
}
}  // namespace

Decimal DiferencaCupomCaixa(const ValoresCupomCaixa& valores) { return valores.ValJur - valores.ValDes; }

int GravarCupomCaixa(const QVariant& codImp, const QString& numSerImp, const VendaCaixa& venda,
                     const ValoresCupomCaixa& valores, const QVariant& codConRec) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into cupom (codimp, numserimp, codpedsai, dat, exc, valbru, valdif, codconrec) "
                     "values ($1, $2, $3, $4, 0, $5, $6, $7) returning cod"),
      {codImp, numSerImp, venda.Cod, Relogio::Hoje(), venda.ValBru.TextoSimples(),
       (valores.ValJur + venda.ValBru - valores.ValDes).TextoSimples(), codConRec});
  const int cod = InteiroEm(r, 0, 0);
  for (const ItemVendaCaixa& i : venda.Itens)
    ExecutarMeu(QStringLiteral("insert into itecup (codcup, codmer, mer, uni, aliicm, qua, valuni) "
                               "values ($1, $2, $3, $4, $5, $6, $7)"),
                {cod, i.CodBar, i.Mer, i.Uni, i.AliIcm.TextoSimples(), i.QuaVen.TextoSimples(), i.ValVen.TextoSimples()});
  return cod;
}

bool ImpressoraAlternativaCaixa() { return QFile::exists(ResolverCaminho(QString::fromLatin1(ArquivoMarcadorAlternativo))); }

bool ImprimirCupom(ImpressoraCaixa& impressora, const VendaCaixa& venda, const ValoresCupomCaixa& valores,
                   const QString& vCodConRec, int& vCodCup) {
  if (ImpressoraAlternativaCaixa()) return ImprimirCupomAlternativo(impressora, venda, valores, vCodConRec, vCodCup);
  bool aberto = false, ok = false;
  QString numero;
  try {
    ok = ProgramarFormasCaixa(impressora);
    if (ok && impressora.Comando({QStringLiteral("00")}) == 1) {
      AvisoCupomCaixa(QStringLiteral("Não foi possível abrir cupom, a impressora não aceito o comando"));
      ok = false;
    }
    aberto = ok;
    ok = ok && NumeroCupomCaixa(impressora, numero) && VenderItensCaixa(impressora, venda) && AjusteCaixa(impressora, valores);
    ok = ok && PagamentosCaixa(impressora, valores) && FecharCupomTextoCaixa(impressora, venda);
  } catch (const std::exception& e) {
    ErroDesconhecidoCaixa(e);
    ok = false;
  }
  if (!ok) {
    if (aberto && impressora.Comando({QStringLiteral("14")}) != 0) AvisoCupomCaixa(QStringLiteral("Não foi possível cancelar o cupom"));
    return false;
  }
  const int conRec = vCodConRec.trimmed().toInt();
  vCodCup = GravarCupomCaixa(numero.trimmed().toInt(), impressora.NumSerImp, venda, valores,
                             conRec > 0 ? QVariant(conRec) : QVariant());
  return true;
}

bool ImprimirCupomAlternativo(ImpressoraCaixa& impressora, const VendaCaixa& venda, const ValoresCupomCaixa& valores,
                              const QString& vCodConRec, int& vCodCup) {
  ImpressoraFiscal& d = impressora.Dispositivo();
  bool aberto = false, ok = true;
  try {
    if (d.AbrirCupomAlternativo(QString()) == 0) {
      AvisoCupomCaixa(QStringLiteral("Não foi possível Abrir Cupom"));
      ok = false;
    }
    aberto = ok;
    for (size_t n = 0; ok && n < venda.Itens.size(); ++n) {
      const ItemVendaCaixa& item = venda.Itens[n];
      const int r = d.VenderItemAlternativo(item.CodBar, item.Mer.left(29), AliquotaAlternativaCaixa(item.AliIcm),
                                            QStringLiteral("F"), QuantidadeComando(item.QuaVen), 2,
                                            ValorUnitarioComando(item.ValVen), QStringLiteral("$"), QStringLiteral("0000"));
      if (r == 0) {
        AvisoCupomCaixa(QStringLiteral("Erro ao imprimir item ") + QString::number(r));
        ok = false;
      }
    }
    if (ok) {
      // One payment form only: the whole coupon closes as cash.
      const Decimal diferenca = DiferencaCupomCaixa(valores);
      const bool acrescimo = diferenca > Decimal();
      const QString mensagem = MensagemFinalCaixa(QString(18, u' ') + QStringLiteral("Volte Sempre"), venda.CodCli);
      if (d.FecharCupomAlternativo(QStringLiteral("Dinheiro"), acrescimo ? QStringLiteral("A") : QStringLiteral("D"),
                                   CentavosComando(acrescimo ? diferenca : -diferenca), QStringLiteral("$"),
                                   CentavosComando(valores.ValJur + venda.ValBru - valores.ValDes), mensagem) == 0) {
        AvisarAposTransacao(QStringLiteral("Erro ao Enviar para Impressora"), QStringLiteral("Mensagem Final"), 1);
        ok = false;
      }
    }
  } catch (const std::exception& e) {
    ErroDesconhecidoCaixa(e);
    ok = false;
  }
  if (!ok) {
    if (aberto && d.CancelarCupomAlternativo() == 0) AvisoCupomCaixa(QStringLiteral("Não foi possível cancelar o cupom"));
    return false;
  }
  const int conRec = vCodConRec.trimmed().toInt();
  vCodCup = GravarCupomCaixa(QVariant(), impressora.NumSerImp, venda, valores, conRec > 0 ? QVariant(conRec) : QVariant());
  return true;
}
