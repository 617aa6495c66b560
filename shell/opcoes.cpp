#include "shell/opcoes.h"

#include <QString>
#include <cmath>

#include "foundation/geral/banco.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/ui/getcon.h"

namespace {
struct Taxa {
  const char* chave;
  const char* cabecalho;
  const char* texto;
};

const Taxa Taxas[] = {
    {"MultaRec", "Erro ao carregar Valor da Multa do Receber",
     "O valor da multa agora é zero, favor entrar no config e verificar o valor"},
    {"JuroMesRec", "Erro ao carregar Valor do Juro do Receber",
     "O valor do juro agora é zero, favor entrar no config e verificar o valor"},
};

// The value in ten-thousandths; 0 (after telling) when it is not a number.
qint64 LerTaxa(const Taxa& t) {
  const QString texto = LerValorIni(ResolverCaminho(QStringLiteral("\\ini\\config.ini")), QStringLiteral("Geral"),
                                    QString::fromUtf8(t.chave), QStringLiteral("0"))
                            .trimmed();
  bool ok = false;
  const double valor = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  if (ok) return std::llround(valor * 10000);
  ExibirMensagem(QString::fromUtf8(t.cabecalho), QString::fromUtf8(t.texto), 1, 1);
  return 0;
}

QString ComoDecimal(qint64 dezMilesimos) { return QString::number(dezMilesimos / 10000.0, 'g', 15); }
}  // namespace

void AbrirOpcoes() {
  qint64 antes[std::size(Taxas)];
  for (size_t i = 0; i < std::size(Taxas); ++i) antes[i] = LerTaxa(Taxas[i]);
  {
    tgetCon opcoes;
    opcoes.section = QStringLiteral("geral");
    opcoes.SetCaption(QStringLiteral("Opções"));
    opcoes.ShowModal();
  }
  for (size_t i = 0; i < std::size(Taxas); ++i)
    if (LerTaxa(Taxas[i]) != antes[i])
      RegistrarLogOperacao(QStringLiteral("Config"), QStringLiteral("1"), QStringLiteral("Alterou"),
                           QString::fromUtf8(Taxas[i].chave), ComoDecimal(antes[i]), QString());
}
