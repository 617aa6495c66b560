#include "business/cupom_fiscal.h"

#include <QStringList>
#include <exception>
#include <memory>
#include <vector>

#include "business/sql_meu.h"
#include "foundation/decimal.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "platform/impressora_fiscal.h"
#include "business/quadro.h"

namespace {
// The printer's line break: line feed, then carriage return.
const QString QuebraCupom = QStringLiteral("\n\r");

QString FormatoCupom(const Decimal& v) { return FormatoN(static_cast<long double>(v.ParaDouble())); }

// printf formats in the workstation's number format.
QString FormatoNumeroCupom(const char* formato, double v) {
  return QString::asprintf(formato, v).replace(u'.', SeparadorDecimal);
}

// A printer date "ddmmyy" ("000000": none) and time "hhmmss".
QDate DataImpressora(const QString& d) {
  if (d.trimmed().size() != 6 || d == QStringLiteral("000000")) return {};
  return QDate(2000 + d.mid(4, 2).toInt(), d.mid(2, 2).toInt(), d.left(2).toInt());
}
QString DataImpressoraTexto(const QString& d) { return d.left(2) + u'/' + d.mid(2, 2) + QStringLiteral("/20") + d.mid(4, 2); }
QString HoraImpressoraTexto(const QString& h) { return h.left(2) + u':' + h.mid(2, 2) + u':' + h.mid(4, 2); }

void ReducaoZCupom(ImpressoraFiscal& impressora, bool doCupom) {
  QString m, u, r, t;
  impressora.DataMovimento(m);
  impressora.DataUltimaReducao(u);
  impressora.DataHoraReducao(r, t);
  const QDate movimento = DataImpressora(m), ultima = DataImpressora(u), hoje = Relogio::Hoje();
  if (movimento.isValid() && ultima.isValid()) {
    if (hoje > ultima && hoje > movimento) {
      if (doCupom)
        ExibirMensagem(QStringLiteral("Redução Z pendente"),
                       QStringLiteral("Imprimindo Reduçao Z em seguida o cumpom fiscal desta venda"), 4, 1);
      if (impressora.ReducaoZ({}, {}) < 1)
        ExibirMensagem(QStringLiteral("Erro ao emitir redução Z"),
                       QStringLiteral("Utilize o aplicativo do fabricante da impressora para emitir a redução Z"), 1, 1);
      return;
    }
    if (ultima == hoje && !doCupom) {
      ExibirMensagem(QStringLiteral("Não deve emitir Redução Z"), QStringLiteral("Redução Z já foi emitida neste dia"), 1, 1);
      return;
    }
  }
  if (!doCupom) return;
  const QString titulo = QStringLiteral("Redução Z emitida na impressora fiscal dia: ") + DataImpressoraTexto(r) +
                         QStringLiteral(" às ") + HoraImpressoraTexto(t) + QStringLiteral(" horas");
  if (ultima.isValid() && ultima == hoje && !movimento.isValid())
    ExibirMensagem(titulo, QStringLiteral(" ECF ficará bloqueado até às(23:59h)"), 1, 1);
  else if (!ultima.isValid() && !movimento.isValid() && DataImpressora(r) == hoje)
    ExibirMensagem(titulo, QStringLiteral(" ECF ficará bloqueado até as (23:59h)"), 1, 1);
}

// The printer's tax code of a product's ICMS rate; any other value keeps
// the previous item's code.
QString AliquotaCupom(const Decimal& aliIcm, const QString& anterior) {
  if (aliIcm == Decimal(-1)) return QStringLiteral("F ");
  if (aliIcm == Decimal(0)) return QStringLiteral("II");
  if (aliIcm == Decimal(-2)) return QStringLiteral("NN");
  if (aliIcm > Decimal(0)) return FormatoNumeroCupom("%5.2f", aliIcm.ParaDouble());
  return anterior;
}

struct ClienteCupom {
  bool existe = false;
  int cod = 0;
  QString cgc, raz, rua, bai;
};

struct ItemCupom {
  QString codbar, mer, uni, aliIcm;
  Decimal qua, valUni;
};

struct Cupom {
  int codPed = 0;
  bool pedido = false;
  Decimal valBru;
  ClienteCupom cliente;
  QString serie, numero;
  Decimal tributos;
  std::vector<ItemCupom> itens;
};

void LerPedidoCupom(Cupom& c) {
  const ResultadoPg p = ExecutarMeu(QStringLiteral("select codcli, valbru from pedsai where cod = $1"), {c.codPed});
  if (p.Linhas() == 0) return;
  c.pedido = true;
  c.valBru = DecimalEm(p, 0, 1);
  const ResultadoPg k = ExecutarMeu(QStringLiteral("select cod, cgc, raz, rua, bai from cliente where cod = $1"),
                                    {InteiroEm(p, 0, 0)});
  if (k.Linhas() == 0) return;
  c.cliente = {true, InteiroEm(k, 0, 0), TextoEm(k, 0, 1).trimmed(), TextoEm(k, 0, 2), TextoEm(k, 0, 3), TextoEm(k, 0, 4)};
}

void FalhaCupom(const QString& titulo, const QString& texto) { ExibirMensagem(titulo, texto, 1, 1); }

// The approximate taxes of an item by its goods code (national or imported
// rate by the goods' origin); nothing while the table is not installed.
Decimal TributosCupom(const QString& ncm, int origem, const Decimal& valor, const Decimal& quantidade) {
  if (ncm.trimmed().isEmpty() || !ExisteTabela(QStringLiteral("ncmnbs"))) return {};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select alinac, aliimp from ncmnbs where cod = $1 and tab = 0"), {ncm.trimmed()});
  if (r.Linhas() == 0) return {};
  const bool importado = origem == 1 || origem == 2 || origem == 6 || origem == 7;
  const Decimal aliquota = DecimalEm(r, 0, importado ? 1 : 0);
  return valor * aliquota / Decimal(100) * quantidade;
}

// Sells the sale's items on the printer in their order, each with its
// product's tax code, adding up their approximate taxes; a missing product
// or an item the printer refuses stops the coupon (false).
bool VenderItensCupom(ImpressoraFiscal& impressora, Cupom& c) {
  const ResultadoPg itens = ExecutarMeu(
      QStringLiteral("select codmer, quaven, valven from itepedsa where codped = $1 order by cod"), {c.codPed});
  QString aliquota;
  for (int i = 0; i < itens.Linhas(); ++i) {
    const int codMer = InteiroEm(itens, i, 0);
    const ResultadoPg m = ExecutarMeu(
        QStringLiteral("select codbar, mer, uni, aliicm, ncm, codorimer from mercador where cod = $1"), {codMer});
    if (m.Linhas() == 0) {
      FalhaCupom(QStringLiteral("Erro a imprimir cupom"),
                 QStringLiteral("Mercadoria não encontrada|Código da mercadoria: ") + QString::number(codMer));
      return false;
    }
    const ItemCupom item{TextoEm(m, 0, 0), TextoEm(m, 0, 1), TextoEm(m, 0, 2), DecimalEm(m, 0, 3).TextoSimples(),
                         DecimalEm(itens, i, 1), DecimalEm(itens, i, 2)};
    c.tributos += TributosCupom(TextoEm(m, 0, 4), InteiroEm(m, 0, 5), item.valUni, item.qua);
    aliquota = AliquotaCupom(DecimalEm(m, 0, 3), aliquota);
    const int r = impressora.VenderItem(item.codbar, item.mer, aliquota, FormatoNumeroCupom("%9.3f", item.valUni.ParaDouble()),
                                        FormatoNumeroCupom("%7.3f", item.qua.ParaDouble()), QStringLiteral("0"),
                                        QStringLiteral("0"), QStringLiteral("01"), item.uni);
    if (r < 1) {
      FalhaCupom(QStringLiteral("Erro a imprimir cupom"), QStringLiteral("Não foi possível imprimir item ") + QString::number(r));
      return false;
    }
    c.itens.push_back(item);
  }
  return true;
}

// The text printed under the payments: the approximate taxes when there
// are any, the customer with a line to sign, the configured message and the
// parting words.
QString TextoFechamentoCupom(const Cupom& c) {
  QString texto;
  if (c.cliente.existe)
    texto += QStringLiteral("Cliente.:") + QString::number(c.cliente.cod) + u' ' + c.cliente.raz + QuebraCupom +
             QStringLiteral("Endereco:") + c.cliente.rua + QuebraCupom + QStringLiteral("Bairro..:") + c.cliente.bai +
             QuebraCupom + QuebraCupom + QStringLiteral("Ass.....:_____________________________________") + QuebraCupom;
  const QString mensagem = LerTabelaConfig(QStringLiteral("MenCup"), QString());
  if (!mensagem.isEmpty()) texto += mensagem + QuebraCupom;
  const Decimal tributos = c.tributos.Arredondar(4);
  if (tributos > Decimal()) {
    const Decimal percentual = c.valBru == Decimal() ? Decimal() : tributos * Decimal(100) / c.valBru;
    texto = QStringLiteral("Val. Aprox. dos tributos: R$ ") + FormatoCupom(tributos) + QStringLiteral(" (") +
            FormatoCupom(percentual) + QStringLiteral("%)") + QuebraCupom + texto;
  }
  return texto + QStringLiteral("Volte Sempre!!!");
}

// Closes the coupon: the net addition or discount first, then each form
// of payment that carries a value, then the closing text; false when the
// printer did not close it.
bool FecharCupom(ImpressoraFiscal& impressora, const Cupom& c, const Decimal valores[4], const Decimal& liquido) {
  if (liquido > Decimal())
    impressora.IniciarFechamento(QStringLiteral("A"), QStringLiteral("$"), FormatoCupom(liquido));
  else if (liquido < Decimal())
    impressora.IniciarFechamento(QStringLiteral("D"), QStringLiteral("$"), FormatoCupom(-liquido));
  else
    impressora.IniciarFechamento(QStringLiteral("D"), QStringLiteral("$"), QStringLiteral("0"));
  static const char* const Formas[] = {"Dinheiro", "Cheque", "Cartão", "A Prazo"};
  for (int i = 0; i < 4; ++i)
    if (valores[i] > Decimal()) impressora.EfetuarPagamento(QString::fromUtf8(Formas[i]), FormatoCupom(valores[i]));
  const int r = impressora.TerminarFechamento(TextoFechamentoCupom(c));
  if (r >= 1) return true;
  FalhaCupom(QStringLiteral("Erro a imprimir cupom"), QStringLiteral("Não foi possível fechar o cupom ") + QString::number(r));
  return false;
}

void GravarCupom(const Cupom& c, const Decimal& valDif) {
  TransacaoGuarda t;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into cupom (codimp, numserimp, codpedsai, dat, exc, valbru, valdif) "
                     "values ($1, $2, $3, $4, 0, $5, $6) returning cod"),
      {c.numero.trimmed().toInt(), c.serie.trimmed(), c.codPed, Relogio::Hoje(), c.valBru.TextoSimples(),
       valDif.TextoSimples()});
  const int cod = InteiroEm(r, 0, 0);
  for (const ItemCupom& i : c.itens)
    ExecutarMeu(QStringLiteral("insert into itecup (codcup, codmer, mer, uni, aliicm, qua, valuni) "
                               "values ($1, $2, $3, $4, $5, $6, $7)"),
                {cod, i.codbar, i.mer, i.uni, i.aliIcm, i.qua.TextoSimples(), i.valUni.TextoSimples()});
  t.Confirmar();
}

bool SerieCupom(ImpressoraFiscal& impressora, Cupom& c) {
  const int r = impressora.NumeroSerie(c.serie);
  if (r > 0) return true;
  if (const QString erro = ErroNumeroSerieImpressora(r); !erro.isEmpty())
    FalhaCupom(erro, QStringLiteral("Erro: ") + QString::number(r));
  return false;
}
}  // namespace

void EmitirReducaoZ(bool doCupom) {
  const auto impressora = AbrirImpressoraFiscal(PortaImpressoraFiscal);
  ReducaoZCupom(*impressora, doCupom);
}

bool EmitirCupomFiscal(int codPed, const QString&, double dinheiro, double cheque, double cartao, double aPrazo,
                       double imediato, double acrescimo, double desconto) {
  Cupom c;
  c.codPed = codPed;
  LerPedidoCupom(c);
  int botao = 0;
  QString cpf;
  PerguntarValor(QStringLiteral("Abrindo Cupom"), QStringLiteral("CPF"), c.cliente.cgc, 0, botao, cpf);
  if (botao != 1) return false;
  const auto impressora = AbrirImpressoraFiscal(PortaImpressoraFiscal);
  if (!SerieCupom(*impressora, c)) return false;
  ReducaoZCupom(*impressora, true);
  if (impressora->AbrirCupom(cpf) <= 0) {
    FalhaCupom(QStringLiteral("Erro ao imprimir cupom"),
               QStringLiteral("Não foi possível abrir cupom, a impressora não aceitou o comando"));
    return false;
  }
  const int numero = impressora->NumeroCupom(c.numero);
  if (numero <= 0) {
    ExibirMensagem(QStringLiteral("Erro ao acessar Número do cupom"), QStringLiteral("Erro: ") + QString::number(numero), 1, 1);
    return false;
  }
  const Decimal acr = Decimal::DeDouble(acrescimo), des = Decimal::DeDouble(desconto);
  bool ok = c.pedido;
  try {
    if (!ok)
      FalhaCupom(QStringLiteral("Erro ao emitir cupom"), QStringLiteral("Pedido não encontrado. Código: ") + QString::number(codPed));
    else
      ok = VenderItensCupom(*impressora, c);
    if (c.pedido) {
      const Decimal valores[4] = {Decimal::DeDouble(dinheiro) + Decimal::DeDouble(imediato), Decimal::DeDouble(cheque),
                                  Decimal::DeDouble(cartao), Decimal::DeDouble(aPrazo)};
      ok = FecharCupom(*impressora, c, valores, acr - des) && ok;
    }
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro Desconhecido"), TextoDaFalha(e), 1, 1);
    ok = false;
  }
  if (!ok) {
    const int r = impressora->CancelarCupom();
    if (r < 1) FalhaCupom(QStringLiteral("Erro a imprimir cupom"), QStringLiteral("Não foi possível cancelar o cupom ") + QString::number(r));
    return false;
  }
  GravarCupom(c, c.valBru + acr - des);
  return true;
}
