#include "inventory/labels/streams/layout_etiqueta.h"

#include <QRegularExpression>
#include <cmath>

#include "foundation/ini/ini.h"
#include "foundation/texto/numeros.h"

LayoutEtiqueta::LayoutEtiqueta(const QHash<QString, QString>& chaves) {
  for (auto i = chaves.cbegin(); i != chaves.cend(); ++i) chaves_.insert(i.key().toLower(), i.value());
}

LayoutEtiqueta LayoutEtiqueta::Ler(const QString& arquivo, const QString& secao) {
  QHash<QString, QString> chaves;
  if (!secao.isEmpty()) {
    const TIni ini(arquivo);
    for (const QString& linha : ini.ReadSection(secao, true)) {
      const qsizetype igual = linha.indexOf(QLatin1Char('='));
      if (igual > 0) chaves.insert(linha.left(igual), linha.mid(igual + 1));
    }
  }
  return LayoutEtiqueta(chaves);
}

bool LayoutEtiqueta::Existe(const QString& chave) const { return chaves_.contains(chave.toLower()); }

QString LayoutEtiqueta::Texto(const QString& chave, const QString& padrao) const {
  return chaves_.value(chave.toLower(), padrao);
}

int LayoutEtiqueta::Inteiro(const QString& chave, int padrao) const {
  int valor = 0;
  return Existe(chave) && LerInteiro(Texto(chave).trimmed(), valor) ? valor : padrao;
}

bool LayoutEtiqueta::Booleano(const QString& chave, bool padrao) const {
  return Existe(chave) ? Texto(chave) == QLatin1String("1") : padrao;
}

int LayoutEtiqueta::VezesDez(const QString& chave) const {
  return ArredondarParEtiqueta(ConverterReal(Texto(chave)) * 10.0);
}

int LayoutEtiqueta::MaiorCopia(const QString& campo) const {
  const QRegularExpression copia(QStringLiteral("^v") + QRegularExpression::escape(campo.toLower()) +
                                 QStringLiteral("_(\\d+)$"));
  int maior = 0;
  for (auto i = chaves_.cbegin(); i != chaves_.cend(); ++i) {
    const QRegularExpressionMatch m = copia.match(i.key());
    if (m.hasMatch()) maior = qMax(maior, m.captured(1).toInt());
  }
  return maior;
}

QString ArquivoLayoutEtiqueta(bool epl2, int tipo) {
  if (tipo == 0) return QStringLiteral("\\ini\\EtiMer.ini");
  if (tipo == 1) return epl2 ? QStringLiteral("\\ini\\EtiDetOpe.ini") : QStringLiteral("\\ini\\EtiDetEta.ini");
  return QStringLiteral("\\ini\\EtiFun.ini");
}

int ArredondarParEtiqueta(double valor) { return static_cast<int>(std::nearbyint(valor)); }
