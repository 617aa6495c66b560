#pragma once
// Small helpers the group writers of TNFeW share: fields and alerts named by
// literal codes, tags and descriptions, and the tests the groups repeat.
#include <QDateTime>
#include <QString>
#include <string>

#include "foundation/decimal.h"
#include "nfe/model/gerador.h"

namespace nfe_escritor {

// A literal seen in place, not copied: the writer names every field so.
inline QString Texto(const char16_t* literal) {
  return QString::fromRawData(reinterpret_cast<const QChar*>(literal),
                              static_cast<qsizetype>(std::char_traits<char16_t>::length(literal)));
}

inline void Campo(TGerador& g, TnfTipoCampo tipo, const char16_t* id, const char16_t* tag, int min, int max,
                  int ocorrencias, const TValorCampo& valor, const char16_t* descricao) {
  g.wCampo(tipo, Texto(id), Texto(tag), min, max, ocorrencias, valor, Texto(descricao));
}

inline void Alerta(TGerador& g, const char16_t* id, const char16_t* tag, const char16_t* descricao,
                   const QString& mensagem) {
  g.wAlerta(Texto(id), Texto(tag), Texto(descricao), mensagem);
}

inline void Grupo(TGerador& g, const char16_t* tag, const char16_t* id = u"") { g.wGrupo(Texto(tag), Texto(id)); }

// The TXT record key a group opens: the layouts from 3.10 on give some
// groups a short key of their own, the older ones the group's field code.
inline const char16_t* ChaveTxt(double versao, const char16_t* desde310, const char16_t* anterior) {
  return versao >= 3 ? desde310 : anterior;
}

inline const QString& ConteudoInvalido() {
  static const QString texto = QStringLiteral("Conteúdo inválido");
  return texto;
}

inline QString MensagemMaximoOcorrencias(int maximo) {
  return QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo %1").arg(maximo);
}

// A repeated group with more entries than the layout allows: one alert,
// and every entry is still written.
inline void LimiteOcorrencias(TGerador& g, int quantidade, int maximo, const char16_t* id, const char16_t* tag,
                              const char16_t* descricao) {
  if (quantidade > maximo) Alerta(g, id, tag, descricao, MensagemMaximoOcorrencias(maximo));
}

inline bool Branco(const QString& texto) { return texto.trimmed().isEmpty(); }
inline bool Positivo(Decimal valor) { return valor > Decimal(); }
// Set: neither null nor the zero date 30/12/1899 00:00.
inline bool DataPreenchida(const QDateTime& data) {
  return data.isValid() && data != QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

}  // namespace nfe_escritor
