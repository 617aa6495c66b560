#include "nfe/model/rotinas_xml.h"

#include <QRegularExpression>

namespace {
QRegularExpression ExpressaoDoElemento(const QString& nome, bool abertura) {
  const QString prefixo = QStringLiteral("(?:[A-Za-z_][\\w.-]*:)?");
  const QString padrao = abertura ? QStringLiteral("<%1%2(?:\\s[^>]*)?(/?)>") : QStringLiteral("</%1%2\\s*>");
  return QRegularExpression(padrao.arg(prefixo, QRegularExpression::escape(nome)),
                            QRegularExpression::CaseInsensitiveOption);
}
}  // namespace

QString ConteudoEntreMarcas(const QString& texto, const QString& inicio, const QString& fim) {
  const qsizetype a = texto.indexOf(inicio);
  if (a < 0) return {};
  const qsizetype de = a + inicio.size();
  const qsizetype b = texto.indexOf(fim, de);
  return b < 0 ? QString() : texto.mid(de, b - de);
}

QString ConteudoElemento(const QString& texto, const QString& nome) {
  const QRegularExpressionMatch abre = ExpressaoDoElemento(nome, true).match(texto);
  if (!abre.hasMatch() || !abre.captured(1).isEmpty()) return {};
  const QRegularExpressionMatch fecha = ExpressaoDoElemento(nome, false).match(texto, abre.capturedEnd());
  if (!fecha.hasMatch()) return {};
  return texto.mid(abre.capturedEnd(), fecha.capturedStart() - abre.capturedEnd());
}

QString ComDeclaracaoUTF8(const QString& texto) {
  const bool declarado = QStringView(texto).left(50).contains(u"utf-8", Qt::CaseInsensitive);
  return declarado ? texto : QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + texto;
}

QByteArray ConverterParaUTF8(const QString& texto) { return ComDeclaracaoUTF8(texto).toUtf8(); }

QString RemoverDeclaracaoXml(const QString& texto) {
  const qsizetype a = texto.indexOf(u"<?");
  if (a < 0) return texto;
  const qsizetype b = texto.indexOf(u"?>", a + 2);
  if (b < 0) return texto;
  return QString(texto).remove(a, b + 2 - a);
}
