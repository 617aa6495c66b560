// The simulated device's text channel (framed commands and the reply file),
// the alternative library's coupon, the voucher linked to a coupon and the
// state replies.  The coupon itself is the one of impressora_fiscal.cpp.
#include <QSaveFile>
#include <optional>

#include "foundation/decimal.h"
#include "foundation/ini/caminho.h"
#include "foundation/relogio.h"
#include "platform/impressora_fiscal.h"

namespace {
// Refusal codes of the text channel.
constexpr int RecusaComandoTexto = 1;       // unknown, malformed or out of turn
constexpr int RecusaSemCupomTexto = 8;      // no coupon open (or not closing)
constexpr int RecusaAliquotaTexto = 14;     // tax position not programmed
constexpr int RecusaFormaTexto = 20;        // payment form not programmed

// Digits as an amount with casas decimals ("1234", 2 → 12,34); nullopt when
// the text is not all digits.
std::optional<Decimal> DigitosTexto(const QString& digitos, int casas) {
  if (digitos.isEmpty()) return std::nullopt;
  for (const QChar c : digitos)
    if (!c.isDigit()) return std::nullopt;
  bool ok = false;
  const qlonglong n = digitos.toLongLong(&ok);
  if (!ok) return std::nullopt;
  qlonglong divisor = 1;
  for (int i = 0; i < casas; ++i) divisor *= 10;
  return Decimal(static_cast<int>(n / divisor)) + Decimal::DeBruto((n % divisor) * (Decimal::Escala / divisor));
}

QString ValorDiarioTexto(const Decimal& v) { return v.Formatar(2).rightJustified(12); }

// The fields of a framed command; empty when the frame is wrong.
QStringList CamposComandoTexto(const QString& comando) {
  if (comando.size() < 3 || comando.front() != QChar(27) || comando.back() != QChar(27)) return {};
  QStringList campos = comando.mid(1, comando.size() - 2).split(u'|');
  if (campos.size() < 2 || !campos.back().isEmpty()) return {};
  campos.removeLast();
  return campos;
}
}  // namespace

QList<int> ImpressoraFiscalSimulada::Aliquotas() const {
  QList<int> lista;
  for (const QString& a : Ler(QStringLiteral("Aliquotas"), QStringLiteral("1800,1200,0700")).split(u',', Qt::SkipEmptyParts))
    lista << a.toInt();
  return lista;
}

void ImpressoraFiscalSimulada::ProgramarAliquotas(const QList<int>& centesimos) {
  QStringList lista;
  for (const int a : centesimos) lista << QStringLiteral("%1").arg(a, 4, 10, QChar(u'0'));
  Gravar(QStringLiteral("Aliquotas"), lista.join(u','));
}

bool ImpressoraFiscalSimulada::GravarRetornoTexto(const QString& linha) {
  QSaveFile f(ResolverCaminho(QString::fromLatin1(ArquivoRetornoTexto)));
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(linha.toLatin1() + "\r\n");
  return f.commit();
}

int ImpressoraFiscalSimulada::AbrirPorta(const QString& porta) {
  if (porta.trimmed().isEmpty()) return 0;
  Diario(QStringLiteral("=== PORTA ABERTA ==="));
  return 1;
}

int ImpressoraFiscalSimulada::FecharPorta() { return 1; }

int ImpressoraFiscalSimulada::EnviarComando(const QString& comando) {
  const QStringList campos = CamposComandoTexto(comando);
  if (campos.isEmpty()) return RecusaComandoTexto;
  return ComandoTexto(campos);
}

int ImpressoraFiscalSimulada::ComandoTexto(const QStringList& campos) {
  const int numero = campos.front().toInt();
  const QString livre = QStringLiteral("Livre");
  switch (numero) {
    case 5:
      return ReducaoZ({}, {}) == 1 ? 0 : RecusaComandoTexto;
    case 6:
      return LeituraX() == 1 ? 0 : RecusaComandoTexto;
    case 8:
      if (campos.size() != 4 || Estado() != livre) return RecusaComandoTexto;
      Diario(QStringLiteral("=== LEITURA DA MEMORIA FISCAL %1 A %2 (%3) ===").arg(campos[1], campos[2], campos[3]));
      return 0;
    case 16:
      Diario(QStringLiteral("=== AUTENTICACAO ==="));
      return 0;
    case 22:
      if (campos.size() != 2) return RecusaComandoTexto;
      Diario(QStringLiteral("=== GAVETA ABERTA ==="));
      return 0;
    case 25: {
      const auto valor = campos.size() == 3 ? DigitosTexto(campos[2], 2) : std::nullopt;
      if (!valor || Estado() != livre || (campos[1] != QStringLiteral("SU") && campos[1] != QStringLiteral("SA")))
        return RecusaComandoTexto;
      Diario((campos[1] == QStringLiteral("SU") ? QStringLiteral("=== SUPRIMENTO ") : QStringLiteral("=== SANGRIA "))
             + valor->Formatar(2) + QStringLiteral(" ==="));
      return 0;
    }
    case 26: {
      const QList<int> aliquotas = Aliquotas();
      QString linha = QStringLiteral("%1").arg(aliquotas.size(), 2, 10, QChar(u'0'));
      for (const int a : aliquotas) linha += QStringLiteral("%1").arg(a, 4, 10, QChar(u'0'));
      Diario(QStringLiteral("ALIQUOTAS ") + linha);
      return GravarRetornoTexto(linha) ? 0 : RecusaComandoTexto;
    }
    case 30: {
      QString n;
      NumeroCupom(n);
      return GravarRetornoTexto(n) ? 0 : RecusaComandoTexto;
    }
    case 35: {
      QString serie;
      NumeroSerie(serie);
      Diario(QStringLiteral("SERIE ") + serie);
      return GravarRetornoTexto(serie) ? 0 : RecusaComandoTexto;
    }
    case 71:
      if (campos.size() != 2 || campos[1].trimmed().isEmpty()) return RecusaComandoTexto;
      {
        QStringList formas = Ler(QStringLiteral("FormasPagamento"), {}).split(u',', Qt::SkipEmptyParts);
        if (!formas.contains(campos[1])) formas << campos[1];
        Gravar(QStringLiteral("FormasPagamento"), formas.join(u','));
      }
      return 0;
    default:
      return ComandoCupomTexto(numero, campos);
  }
}

// The commands of an open coupon: open, unit, item, adjustment, payment,
// closing text and cancel.
int ImpressoraFiscalSimulada::ComandoCupomTexto(int numero, const QStringList& campos) {
  const QString estado = Estado();
  switch (numero) {
    case 0:
      return campos.size() == 1 && AbrirCupom(QString()) == 1 ? 0 : RecusaComandoTexto;
    case 14:
      return CancelarCupom() == 1 ? 0 : RecusaComandoTexto;
    case 62:
      if (estado != QStringLiteral("Cupom")) return RecusaSemCupomTexto;
      if (campos.size() != 3 || campos[1] != QStringLiteral("51")) return RecusaComandoTexto;
      Gravar(QStringLiteral("UnidadeItem"), campos[2]);
      return 0;
    case 9: {
      if (estado != QStringLiteral("Cupom")) return RecusaSemCupomTexto;
      if (campos.size() != 7) return RecusaComandoTexto;
      const QString aliquota = campos[3];
      if (aliquota != QStringLiteral("F ") && aliquota != QStringLiteral("I ")) {
        const auto posicao = DigitosTexto(aliquota, 0);
        if (aliquota.size() != 2 || !posicao || *posicao < Decimal(1) || *posicao > Decimal(static_cast<int>(Aliquotas().size())))
          return RecusaAliquotaTexto;
      }
      const auto quantidade = DigitosTexto(campos[4], 3), unitario = DigitosTexto(campos[5], 2),
                 desconto = DigitosTexto(campos[6], 2);
      if (!quantidade || !unitario || !desconto) return RecusaComandoTexto;
      Diario(QStringLiteral("UN ") + Ler(QStringLiteral("UnidadeItem"), {}));
      return VenderItemComum(campos[1], campos[2], aliquota, *quantidade, *unitario, *desconto) == 1 ? 0 : RecusaComandoTexto;
    }
    case 32: {
      const auto valor = campos.size() == 3 ? DigitosTexto(campos[2], 2) : std::nullopt;
      if (estado != QStringLiteral("Cupom")) return RecusaSemCupomTexto;
      if (!valor || (campos[1] != QStringLiteral("a") && campos[1] != QStringLiteral("d"))) return RecusaComandoTexto;
      return IniciarFechamentoComum(campos[1] == QStringLiteral("a"), *valor) == 1 ? 0 : RecusaComandoTexto;
    }
    case 72: {
      if (estado != QStringLiteral("Fechamento")) return RecusaSemCupomTexto;
      const auto valor = campos.size() == 3 ? DigitosTexto(campos[2], 2) : std::nullopt;
      const int indice = campos.size() == 3 ? campos[1].toInt() : 0;
      const QStringList formas = Ler(QStringLiteral("FormasPagamento"), {}).split(u',', Qt::SkipEmptyParts);
      if (!valor || indice < 1) return RecusaComandoTexto;
      if (indice > formas.size() + 1) return RecusaFormaTexto;
      return PagarComum(indice == 1 ? QStringLiteral("Dinheiro") : formas[indice - 2], *valor) == 1 ? 0 : RecusaComandoTexto;
    }
    case 34:
      if (estado != QStringLiteral("Fechamento")) return RecusaSemCupomTexto;
      if (campos.size() != 2) return RecusaComandoTexto;
      return TerminarFechamentoComum(campos[1]) == 1 ? 0 : RecusaComandoTexto;
    default:
      return RecusaComandoTexto;
  }
}

int ImpressoraFiscalSimulada::VenderItemComum(const QString& codigo, const QString& descricao,
                                              const QString& aliquota, const Decimal& quantidade,
                                              const Decimal& valorUnitario, const Decimal& desconto) {
  if (Estado() != QStringLiteral("Cupom")) return 0;
  const Decimal total = (valorUnitario * quantidade - desconto).Arredondar(2);
  const Decimal subtotal = Decimal::LerSimples(Ler(QStringLiteral("Subtotal"), QStringLiteral("0"))).value_or(Decimal());
  Gravar(QStringLiteral("Subtotal"), (subtotal + total).TextoSimples());
  Diario(QStringLiteral("%1 %2 [%3]\n   %4 x %5 %6")
             .arg(codigo, descricao, aliquota, quantidade.Formatar(3), valorUnitario.Formatar(2), ValorDiarioTexto(total)));
  return 1;
}

int ImpressoraFiscalSimulada::AbrirCupomAlternativo(const QString& documento) { return AbrirCupom(documento); }

int ImpressoraFiscalSimulada::VenderItemAlternativo(const QString& codigo, const QString& descricao,
                                                    const QString& aliquota, const QString& tipoQuantidade,
                                                    const QString& quantidade, int casasValor,
                                                    const QString& valorUnitario, const QString& tipoDesconto,
                                                    const QString& desconto) {
  if (aliquota != QStringLiteral("FF") && aliquota != QStringLiteral("II") && aliquota != QStringLiteral("NN") &&
      !Aliquotas().contains(aliquota.trimmed().toInt()))
    return 0;
  if (tipoQuantidade != QStringLiteral("F") || tipoDesconto != QStringLiteral("$")) return 0;
  const auto q = DigitosTexto(quantidade, 3), v = DigitosTexto(valorUnitario, casasValor), d = DigitosTexto(desconto, 2);
  if (!q || !v || !d) return 0;
  return VenderItemComum(codigo, descricao, aliquota, *q, *v, *d);
}

int ImpressoraFiscalSimulada::FecharCupomAlternativo(const QString& forma, const QString& acrescimoDesconto,
                                                     const QString& valorAcrescimoDesconto, const QString& tipo,
                                                     const QString& valorPago, const QString& mensagem) {
  const auto ajuste = DigitosTexto(valorAcrescimoDesconto, 2), pago = DigitosTexto(valorPago, 2);
  if (!ajuste || !pago || tipo != QStringLiteral("$")) return 0;
  if (IniciarFechamentoComum(acrescimoDesconto == QStringLiteral("A"), *ajuste) != 1) return 0;
  if (PagarComum(forma, *pago) != 1) return 0;
  return TerminarFechamentoComum(mensagem);
}

int ImpressoraFiscalSimulada::CancelarCupomAlternativo() { return CancelarCupom(); }

int ImpressoraFiscalSimulada::RetornoImpressora(int& ack, int& st1, int& st2) {
  ack = 6;
  st1 = st2 = 0;
  return 1;
}

int ImpressoraFiscalSimulada::RetornoImpressoraEstendido(int& ack, int& st1, int& st2, int& erro) {
  erro = 0;
  return RetornoImpressora(ack, st1, st2);
}

int ImpressoraFiscalSimulada::HabilitarRetornoEstendido(const QString& ativo) {
  if (ativo != QStringLiteral("0") && ativo != QStringLiteral("1")) return -2;
  Gravar(QStringLiteral("RetornoEstendido"), ativo);
  return 1;
}

int ImpressoraFiscalSimulada::VerificarEstadoImpressora(int& ack, int& st1, int& st2) {
  return RetornoImpressora(ack, st1, st2);
}

int ImpressoraFiscalSimulada::LeituraX() {
  if (Estado() != QStringLiteral("Livre")) return 0;
  Diario(QStringLiteral("=== LEITURA X - %1 ===").arg(Relogio::Agora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))));
  return 1;
}

int ImpressoraFiscalSimulada::AbrirComprovanteVinculado(const QString& forma, const QString& valor,
                                                        const QString& numeroCupom) {
  if (Estado() != QStringLiteral("Livre") || Ler(QStringLiteral("ContadorCupom"), QStringLiteral("0")).toInt() == 0)
    return 0;
  Gravar(QStringLiteral("Estado"), QStringLiteral("Vinculado"));
  Diario(QStringLiteral("=== COMPROVANTE VINCULADO %1 %2 CUPOM %3 ===").arg(forma, valor.trimmed(), numeroCupom.trimmed()));
  return 1;
}

int ImpressoraFiscalSimulada::UsarComprovanteVinculado(const QString& texto) {
  if (Estado() != QStringLiteral("Vinculado")) return 0;
  Diario(texto);
  return 1;
}

int ImpressoraFiscalSimulada::AcionarGuilhotina(int) {
  Diario(QStringLiteral("--- CORTE ---"));
  return 1;
}

int ImpressoraFiscalSimulada::FecharComprovanteVinculado() {
  if (Estado() != QStringLiteral("Vinculado")) return 0;
  Gravar(QStringLiteral("Estado"), QStringLiteral("Livre"));
  Diario(QStringLiteral("=== FIM DO COMPROVANTE ==="));
  return 1;
}
