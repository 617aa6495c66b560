#include "fiscal/sped/contribuicoes/listas_piscof.h"

#include <QHash>

#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"

namespace {
const QHash<QString, QString>& DescricoesConSocApu() {
  static const QHash<QString, QString> d{
      {"01", "Contribuição não-cumulativa apurada a alíquota básica"},
      {"02", "Contribuição não-cumulativa apurada a alíquotas diferenciadas"},
      {"03", "Contribuição não-cumulativa apurada a alíquota por unidade de medida de produto"},
      {"04", "Contribuição não-cumulativa apurada a alíquota básica – Atividade Imobiliária"},
      {"31", "Contribuição apurada por substituição tributária"},
      {"32", "Contribuição apurada por substituição tributária – Vendas à Zona Franca de Manaus"},
      {"51", "Contribuição cumulativa apurada a alíquota básica"},
      {"52", "Contribuição cumulativa apurada a alíquotas diferenciadas"},
      {"53", "Contribuição cumulativa apurada a alíquota por unidade de medida de produto"},
      {"54", "Contribuição cumulativa apurada a alíquota básica – Atividade Imobiliária"},
      {"70", "Contribuição apurada da Atividade Imobiliária - RET"},
      {"71", "Contribuição apurada de SCP – Incidência Não Cumulativa"},
      {"72", "Contribuição apurada de SCP – Incidência Cumulativa"},
      {"99", "Contribuição para o PIS/Pasep – Folha de Salários"},
  };
  return d;
}

// Each code with the description the revenue list shows for it.
QStringList ListaReceita(const char* const* codigos, int n, const QHash<QString, QString>& descricoes) {
  QStringList r{QString()};
  for (int i = 0; i < n; ++i) {
    const QString codigo = QString::fromLatin1(codigos[i]);
    r << codigo + QStringLiteral(" - ") + descricoes.value(codigo);
  }
  r << QString();
  return r;
}
}  // namespace

ListasRegimePisCof ListasPorRegimePisCof(int regime, int atividade) {
  const bool imobiliaria = atividade == kAtividadeImobiliaria;
  const QString cumulativa = QStringLiteral("1 - Dedução de Natureza Cumulativa");
  if (regime == 1)
    return {imobiliaria ? QStringList{"52", "51", "54", "70", "72"} : QStringList{"31", "32", "51", "52", "53", "99"},
            {cumulativa}, 0, true};
  return {imobiliaria ? QStringList{"01", "02", "04", "70", "71"} : QStringList{"01", "02", "03", "31", "32", "99"},
          {QStringLiteral("0 - Dedução de Natureza Não Cumulativa"), cumulativa}, -1, false};
}

QString DescricaoConSocApu(const QString& codigo) { return DescricoesConSocApu().value(codigo); }

QStringList CodigosReceitaPis() {
  static const char* const codigos[] = {
      "067901", "067902", "069101", "069102", "090601", "090602", "192101", "192102", "192103", "192104", "370301",
      "457401", "457403", "543401", "543408", "543410", "543411", "682401", "682408", "691201", "691202", "691208",
      "691209", "691210", "691211", "691214", "691215", "810902", "810903", "810907", "810908", "810909", "810910",
      "810911", "810912", "810913", "810914", "810915", "830102", "849601", "849608"};
  static const QHash<QString, QString> descricoes{{"691201", "Não cumulativo "}};
  return ListaReceita(codigos, int(std::size(codigos)), descricoes);
}

QStringList CodigosReceitaCofins() {
  static const char* const codigos[] = {
      "076001", "076002", "076003", "076004", "077601", "077602", "077603", "077604", "092901", "092902", "184001",
      "184002", "184003", "184004", "217201", "217202", "217204", "217205", "217206", "217208", "217209", "217210",
      "217211", "217214", "217215", "544201", "544208", "544210", "544211", "585601", "585602", "585608", "585609",
      "585610", "585611", "585614", "585615", "684001", "684008", "864501", "864508"};
  static const QHash<QString, QString> descricoes{{"585601", "Não Cumulativa"}};
  return ListaReceita(codigos, int(std::size(codigos)), descricoes);
}
