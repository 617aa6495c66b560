#include "platform/impressora_fiscal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/decimal.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/texto/formato_n.h"

namespace {
const QString SecaoMemoriaFiscal = QStringLiteral("Memoria");
const QString SemDataFiscal = QStringLiteral("000000");

FabricaImpressoraFiscal& FabricaFiscalAtual() {
  static FabricaImpressoraFiscal f;
  return f;
}

QString NomePortaFiscal(const QString& porta) {
  QString n;
  for (const QChar c : porta)
    if (c.isLetterOrNumber() && c.unicode() < 128) n += c;
  return n.isEmpty() ? QStringLiteral("Padrao") : n;
}

QString DataFiscal(const QDate& d) { return d.toString(QStringLiteral("ddMMyy")); }

// A value the coupon wrote in the workstation's format, as money.
Decimal ValorFiscal(const QString& texto) {
  long double v = 0;
  if (!LerNumeroLongo(texto.trimmed(), v)) return Decimal();
  return Decimal::DeDouble(static_cast<double>(v));
}

QString ValorDiario(const Decimal& v) { return v.Formatar(2).rightJustified(12); }
}  // namespace

QString MontarComandoFiscal(const QStringList& campos) {
  QString c(QChar(27));
  for (const QString& campo : campos) c += campo + u'|';
  return c + QChar(27);
}

QString ErroNumeroSerieImpressora(int retorno) {
  static const struct {
    int retorno;
    const char* texto;
  } erros[] = {
      {0, "Erro ao acessar Número de Série da Impressora."},
      {-4, "Arquivo de configuração da impressora fiscal não encontrado."},
      {-5, "Erro ao abrir a porta de comunicação da impressora."},
      {-8, "Erro ao criar ou gravar no arquivo STATUS.TXT ou RETORNO.TXT."},
      {-27, "Status da impressora diferente de 6,0,0 (ACK, ST1 e ST2)."},
  };
  for (const auto& e : erros)
    if (e.retorno == retorno) return QString::fromUtf8(e.texto);
  return {};
}

int ImpressoraFiscal::RetornoImpressora(int& ack, int& st1, int& st2) {
  ack = st1 = st2 = 0;
  return 0;
}
int ImpressoraFiscal::RetornoImpressoraEstendido(int& ack, int& st1, int& st2, int& erro) {
  erro = 0;
  return RetornoImpressora(ack, st1, st2);
}
int ImpressoraFiscal::HabilitarRetornoEstendido(const QString&) { return 0; }
int ImpressoraFiscal::VerificarEstadoImpressora(int& ack, int& st1, int& st2) { return RetornoImpressora(ack, st1, st2); }
int ImpressoraFiscal::LeituraX() { return 0; }
int ImpressoraFiscal::AbrirComprovanteVinculado(const QString&, const QString&, const QString&) { return 0; }
int ImpressoraFiscal::UsarComprovanteVinculado(const QString&) { return 0; }
int ImpressoraFiscal::AcionarGuilhotina(int) { return 0; }
int ImpressoraFiscal::FecharComprovanteVinculado() { return 0; }
int ImpressoraFiscal::BaixarMemoria(const QString&, const QString&, const QString&, const QString&,
                                     const QString&) {
  return 0;
}
int ImpressoraFiscal::AbrirPorta(const QString&) { return 0; }
int ImpressoraFiscal::FecharPorta() { return 0; }
int ImpressoraFiscal::EnviarComando(const QString&) { return 1; }
int ImpressoraFiscal::AbrirCupomAlternativo(const QString&) { return 0; }
int ImpressoraFiscal::VenderItemAlternativo(const QString&, const QString&, const QString&, const QString&,
                                            const QString&, int, const QString&, const QString&, const QString&) {
  return 0;
}
int ImpressoraFiscal::FecharCupomAlternativo(const QString&, const QString&, const QString&, const QString&,
                                             const QString&, const QString&) {
  return 0;
}
int ImpressoraFiscal::CancelarCupomAlternativo() { return 0; }

std::unique_ptr<ImpressoraFiscal> AbrirImpressoraFiscal(const QString& porta) {
  if (FabricaFiscalAtual()) return FabricaFiscalAtual()(porta);
  return std::make_unique<ImpressoraFiscalSimulada>(porta);
}

void DefinirFabricaImpressoraFiscal(FabricaImpressoraFiscal fabrica) { FabricaFiscalAtual() = std::move(fabrica); }

ImpressoraFiscalSimulada::ImpressoraFiscalSimulada(const QString& porta)
    : porta_(porta), memoria_(ArquivoMemoria(porta)), diario_(ArquivoDiario(porta)) {
  QDir().mkpath(QFileInfo(ResolverCaminho(memoria_)).absolutePath());
}

QString ImpressoraFiscalSimulada::ArquivoMemoria(const QString& porta) {
  return QStringLiteral("\\ImpressoraFiscal\\") + NomePortaFiscal(porta) + QStringLiteral(".ini");
}

QString ImpressoraFiscalSimulada::ArquivoDiario(const QString& porta) {
  return QStringLiteral("\\ImpressoraFiscal\\") + NomePortaFiscal(porta) + QStringLiteral(".txt");
}

QString ImpressoraFiscalSimulada::Ler(const QString& chave, const QString& padrao) const {
  return TPerfil(memoria_).ReadString(SecaoMemoriaFiscal, chave, padrao);
}

void ImpressoraFiscalSimulada::Gravar(const QString& chave, const QString& valor) {
  TPerfil(memoria_).WriteString(SecaoMemoriaFiscal, chave, valor);
}

// "Livre", "Cupom" (selling), "Fechamento" (closing started, paying) or
// "Relatorio" (a management report printing).
QString ImpressoraFiscalSimulada::Estado() const { return Ler(QStringLiteral("Estado"), QStringLiteral("Livre")); }

void ImpressoraFiscalSimulada::Diario(const QString& texto) {
  QFile f(ResolverCaminho(diario_));
  if (!f.open(QIODevice::Append)) return;
  f.write(texto.toUtf8());
  if (!texto.endsWith(u'\n')) f.write("\n");
}

int ImpressoraFiscalSimulada::NumeroSerie(QString& serie) {
  serie = Ler(QStringLiteral("NumeroSerie"), {});
  if (serie.isEmpty()) {
    serie = (QStringLiteral("SIM") + NomePortaFiscal(porta_).toUpper()).leftJustified(15, u'0', true);
    Gravar(QStringLiteral("NumeroSerie"), serie);
  }
  return 1;
}

int ImpressoraFiscalSimulada::AbrirCupom(const QString& cpfCnpj) {
  if (Estado() != QStringLiteral("Livre")) return 0;
  const QString hoje = DataFiscal(Relogio::Hoje());
  // A reduction of today's movement blocks the printer until the day ends.
  if (Ler(QStringLiteral("MovimentoFechado"), SemDataFiscal) == hoje) return 0;
  const QString movimento = Ler(QStringLiteral("DataMovimento"), SemDataFiscal);
  if (movimento != SemDataFiscal && movimento != hoje) return 0;               // a reduction Z is pending
  const int numero = Ler(QStringLiteral("ContadorCupom"), QStringLiteral("0")).toInt() + 1;
  Gravar(QStringLiteral("ContadorCupom"), QString::number(numero));
  Gravar(QStringLiteral("DataMovimento"), hoje);
  Gravar(QStringLiteral("Estado"), QStringLiteral("Cupom"));
  Gravar(QStringLiteral("Subtotal"), QStringLiteral("0"));
  Gravar(QStringLiteral("Total"), QStringLiteral("0"));
  Gravar(QStringLiteral("Pago"), QStringLiteral("0"));
  Diario(QStringLiteral("=== CUPOM FISCAL %1 - %2 ===\nCPF/CNPJ: %3")
             .arg(numero, 6, 10, QChar(u'0'))
             .arg(Relogio::Agora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), cpfCnpj));
  return 1;
}

int ImpressoraFiscalSimulada::NumeroCupom(QString& numero) {
  numero = QStringLiteral("%1").arg(Ler(QStringLiteral("ContadorCupom"), QStringLiteral("0")).toInt(), 6, 10, QChar(u'0'));
  return 1;
}

int ImpressoraFiscalSimulada::VenderItem(const QString& codigo, const QString& descricao, const QString& aliquota,
                                         const QString& valorUnitario, const QString& quantidade,
                                         const QString& acrescimo, const QString& desconto,
                                         const QString& departamento, const QString& unidade) {
  if (Estado() != QStringLiteral("Cupom")) return 0;
  const Decimal total =
      (ValorFiscal(valorUnitario) * ValorFiscal(quantidade) + ValorFiscal(acrescimo) - ValorFiscal(desconto))
          .Arredondar(2);
  const Decimal subtotal = Decimal::LerSimples(Ler(QStringLiteral("Subtotal"), QStringLiteral("0"))).value_or(Decimal());
  Gravar(QStringLiteral("Subtotal"), (subtotal + total).TextoSimples());
  Diario(QStringLiteral("%1 %2 [%3] dep %4\n   %5 %6 x %7 %8")
             .arg(codigo, descricao, aliquota, departamento, quantidade.trimmed(), unidade, valorUnitario.trimmed(),
                  ValorDiario(total)));
  return 1;
}

int ImpressoraFiscalSimulada::IniciarFechamento(const QString& acrescimoDesconto, const QString& tipo,
                                                const QString& valor) {
  if (Estado() != QStringLiteral("Cupom")) return 0;
  const Decimal subtotal = Decimal::LerSimples(Ler(QStringLiteral("Subtotal"), QStringLiteral("0"))).value_or(Decimal());
  Decimal ajuste = ValorFiscal(valor);
  if (tipo == QStringLiteral("%")) ajuste = (subtotal * ajuste / Decimal(100)).Arredondar(2);
  return IniciarFechamentoComum(acrescimoDesconto == QStringLiteral("A"), ajuste);
}

int ImpressoraFiscalSimulada::IniciarFechamentoComum(bool acrescimo, const Decimal& ajuste) {
  if (Estado() != QStringLiteral("Cupom")) return 0;
  const Decimal subtotal = Decimal::LerSimples(Ler(QStringLiteral("Subtotal"), QStringLiteral("0"))).value_or(Decimal());
  const Decimal total = acrescimo ? subtotal + ajuste : subtotal - ajuste;
  Gravar(QStringLiteral("Total"), total.TextoSimples());
  Gravar(QStringLiteral("Estado"), QStringLiteral("Fechamento"));
  QString texto = QStringLiteral("SUBTOTAL   ") + ValorDiario(subtotal);
  if (ajuste != Decimal()) texto += (acrescimo ? QStringLiteral("\nACRESCIMO  ") : QStringLiteral("\nDESCONTO   ")) + ValorDiario(ajuste);
  Diario(texto + QStringLiteral("\nTOTAL      ") + ValorDiario(total));
  return 1;
}

int ImpressoraFiscalSimulada::EfetuarPagamento(const QString& forma, const QString& valor) {
  return PagarComum(forma, ValorFiscal(valor));
}

int ImpressoraFiscalSimulada::PagarComum(const QString& forma, const Decimal& valor) {
  if (Estado() != QStringLiteral("Fechamento")) return 0;
  const Decimal pago = Decimal::LerSimples(Ler(QStringLiteral("Pago"), QStringLiteral("0"))).value_or(Decimal());
  Gravar(QStringLiteral("Pago"), (pago + valor).TextoSimples());
  Diario(forma.leftJustified(11) + ValorDiario(valor));
  return 1;
}

int ImpressoraFiscalSimulada::TerminarFechamento(const QString& mensagem) { return TerminarFechamentoComum(mensagem); }

int ImpressoraFiscalSimulada::TerminarFechamentoComum(const QString& mensagem) {
  if (Estado() != QStringLiteral("Fechamento")) return 0;
  const Decimal total = Decimal::LerSimples(Ler(QStringLiteral("Total"), QStringLiteral("0"))).value_or(Decimal());
  const Decimal pago = Decimal::LerSimples(Ler(QStringLiteral("Pago"), QStringLiteral("0"))).value_or(Decimal());
  if (pago < total) return 0;   // the payments do not cover the coupon
  if (pago > total) Diario(QStringLiteral("TROCO      ") + ValorDiario(pago - total));
  QString texto = mensagem;
  texto.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  Diario(texto + QStringLiteral("\n=== FIM DO CUPOM ==="));
  Gravar(QStringLiteral("Estado"), QStringLiteral("Livre"));
  return 1;
}

int ImpressoraFiscalSimulada::CancelarCupom() {
  const QString estado = Estado();
  if (estado == QStringLiteral("Relatorio")) return 0;
  if (estado == QStringLiteral("Livre") && Ler(QStringLiteral("ContadorCupom"), QStringLiteral("0")).toInt() == 0) return 0;
  QString numero;
  NumeroCupom(numero);
  Gravar(QStringLiteral("Estado"), QStringLiteral("Livre"));
  Diario(QStringLiteral("=== CUPOM %1 CANCELADO ===").arg(numero));
  return 1;
}

int ImpressoraFiscalSimulada::DataMovimento(QString& data) {
  data = Ler(QStringLiteral("DataMovimento"), SemDataFiscal);
  return 1;
}

int ImpressoraFiscalSimulada::DataUltimaReducao(QString& data) {
  data = Ler(QStringLiteral("UltimaReducao"), SemDataFiscal);
  return 1;
}

int ImpressoraFiscalSimulada::DataHoraReducao(QString& data, QString& hora) {
  data = Ler(QStringLiteral("DataReducao"), SemDataFiscal);
  hora = Ler(QStringLiteral("HoraReducao"), SemDataFiscal);
  return 1;
}

int ImpressoraFiscalSimulada::ReducaoZ(const QString&, const QString&) {
  if (Estado() != QStringLiteral("Livre")) return 0;
  const QDateTime agora = Relogio::Agora();
  const QString hoje = DataFiscal(agora.date());
  if (Ler(QStringLiteral("MovimentoFechado"), SemDataFiscal) == hoje) return 0;
  const QString movimento = Ler(QStringLiteral("DataMovimento"), SemDataFiscal);
  Gravar(QStringLiteral("MovimentoFechado"), movimento == SemDataFiscal ? hoje : movimento);
  Gravar(QStringLiteral("UltimaReducao"), hoje);
  Gravar(QStringLiteral("DataReducao"), hoje);
  Gravar(QStringLiteral("HoraReducao"), agora.toString(QStringLiteral("hhmmss")));
  Gravar(QStringLiteral("DataMovimento"), SemDataFiscal);
  Diario(QStringLiteral("=== REDUCAO Z - %1 ===").arg(agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))));
  return 1;
}

int ImpressoraFiscalSimulada::RelatorioGerencial(const QByteArray& texto) {
  const QString estado = Estado();
  if (estado != QStringLiteral("Livre") && estado != QStringLiteral("Relatorio")) return 0;
  if (estado == QStringLiteral("Livre")) {
    Gravar(QStringLiteral("Estado"), QStringLiteral("Relatorio"));
    Diario(QStringLiteral("=== RELATORIO GERENCIAL ==="));
  }
  QString t = Cp1252::Decodificar(texto);
  t.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  Diario(t);
  return 1;
}

int ImpressoraFiscalSimulada::FecharRelatorioGerencial() {
  if (Estado() != QStringLiteral("Relatorio")) return 0;
  Gravar(QStringLiteral("Estado"), QStringLiteral("Livre"));
  Diario(QStringLiteral("=== FIM DO RELATORIO ==="));
  return 1;
}
