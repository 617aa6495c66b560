#include "finance/collection/retorno/modelo_retorno.h"

#include "foundation/erros.h"
#include "foundation/ini/ini.h"

QString ModeloRetorno::Valor(const QString& secao, const QString& chave) const {
  return ini_.ReadString(secao, chave).trimmed();
}

QStringList ModeloRetorno::Chaves(const QString& secao) const { return ini_.ReadSection(secao); }

std::optional<PosicaoRetorno> ModeloRetorno::Posicao(const QString& secao, const QString& chave) const {
  const QString v = Valor(secao, chave);
  if (v.isEmpty()) return std::nullopt;
  const QStringList partes = v.split(u',');
  bool ok1 = false, ok2 = false;
  PosicaoRetorno p;
  if (partes.size() == 2) {
    p.inicio = partes[0].trimmed().toInt(&ok1);
    p.fim = partes[1].trimmed().toInt(&ok2);
  }
  if (!ok1 || !ok2 || p.inicio < 1 || p.fim < p.inicio)
    throw tMeuErro(QStringLiteral("Configuração inválida em retorno.ini: [%1] %2=%3 não é uma posição "
                                  "(início,fim)")
                       .arg(secao, chave, v));
  return p;
}

QString ModeloRetorno::Texto(const QString& linha, const QString& secao, const QString& chave) const {
  const auto p = Posicao(secao, chave);
  return p ? TextoNaPosicao(linha, *p) : QString();
}

QString TextoNaPosicao(const QString& linha, PosicaoRetorno p) {
  return linha.mid(p.inicio - 1, p.fim - p.inicio + 1).trimmed();
}
