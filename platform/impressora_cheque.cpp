#include "platform/impressora_cheque.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"

namespace {

const char* const FormatosCheque = "\\BemaDp32.ini";
const char* const SistemaCheque = "\\BEMADP32.INI";

bool BancoConhecidoCheque(const QString& banco) {
  return !LerValorIni(QString::fromLatin1(FormatosCheque), QStringLiteral("Formato"), banco).isEmpty();
}

void AvisoCheque(const QString& texto) { ExibirMensagem(QStringLiteral("Impressora de Cheques"), texto, 4, 1); }

}  // namespace

int ImpressoraCheque::IniciaPorta(const QString& porta) {
  aberta_ = false;
  if (!QRegularExpression(QStringLiteral("^[A-Za-z0-9]+$")).match(porta).hasMatch()) return 0;
  const QString pasta = ResolverCaminho(QStringLiteral("\\cheques"));
  if (!QDir().mkpath(pasta)) return 0;
  diario_ = pasta + QLatin1Char('/') + porta.toLower() + QStringLiteral(".txt");
  aberta_ = true;
  return 1;
}

int ImpressoraCheque::ImprimeCheque(const QString& banco, const QString& valor, const QString& favorecido,
                                    const QString& cidade, const QString& data, const QString& mensagem) {
  if (!aberta_) return 0;
  static const QRegularExpression banco3(QStringLiteral("^\\d{3}$")), valor2(QStringLiteral("^\\d+[.,]\\d{2}$"));
  if (!banco3.match(banco).hasMatch() || !valor2.match(valor).hasMatch() ||
      !QDate::fromString(data, QStringLiteral("ddMMyyyy")).isValid())
    return -2;
  if (!BancoConhecidoCheque(banco)) return -3;
  QFile f(diario_);
  if (!f.open(QIODevice::Append)) return 0;
  const QString linha = QStringList{banco, valor, favorecido, cidade, data, mensagem}.join(u'|') + QStringLiteral("\r\n");
  return f.write(linha.toUtf8()) > 0 ? 1 : 0;
}

bool ImpressoraCheque::FechaPorta() {
  const bool estava = aberta_;
  aberta_ = false;
  return estava;
}

QString BancoFormatoCheque(int codBan) {
  const QString banco = QString::number(codBan).rightJustified(3, u'0');
  return BancoConhecidoCheque(banco) ? banco : QStringLiteral("001");
}

void ImprimirChequesPlano(const std::vector<ChequeImpressao>& cheques) {
  const QString porta =
      LerValorIni(QString::fromLatin1(SistemaCheque), QStringLiteral("sistema"), QStringLiteral("port"), QStringLiteral("com1"));
  ImpressoraCheque impressora;
  if (impressora.IniciaPorta(porta) != 1) {
    ExibirMensagem(QStringLiteral("Impressora de Cheques"), QStringLiteral("ERRO ao abrir a porta ") + porta +
                                                                QStringLiteral(". Verifique."),
                   1, 1);
    return;
  }
  AvisoCheque(QStringLiteral("Porta ") + porta +
              QStringLiteral(" aberta com sucesso!\n\nObs.: Se for escolhida outra Porta, o exemplo deve ser iniciado."));
  const QString data = Relogio::Hoje().toString(QStringLiteral("ddMMyyyy"));
  for (const ChequeImpressao& c : cheques) {
    const QString banco = BancoFormatoCheque(c.CodBan);
    const int numero = banco.toInt();
    if (numero < 1 || numero > 998) continue;
    switch (impressora.ImprimeCheque(banco, FormatoF2(c.valor.ParaDouble()), QString(), RegCli.Diverso.cidade, data,
                                     QString())) {
      case 0: AvisoCheque(QStringLiteral("Erro de Comunicação com a Impressora. Verifique.")); break;
      case 1: AvisoCheque(QStringLiteral("Os dados foram enviados com sucesso.")); break;
      case -2: AvisoCheque(QStringLiteral("Parâmetro Inválido. Verifique.")); break;
      case -3: AvisoCheque(QStringLiteral("Banco não encontrado no arquivo de bancos. Verifique.")); break;
      default: break;
    }
  }
  AvisoCheque(impressora.FechaPorta() ? QStringLiteral("Porta Serial Liberada.")
                                      : QStringLiteral("Problemas ao tentar liberar a Porta. Verifique."));
}
