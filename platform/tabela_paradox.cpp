#include "platform/tabela_paradox.h"

// The library's header declares C functions without a C++ guard.
extern "C" {
#include <paradox.h>
}

#include <QDate>
#include <memory>
#include <stdexcept>

#include "foundation/ini/cp1252.h"

namespace {
struct FimDocumentoParadox {
  void operator()(pxdoc_t* d) const {
    PX_close(d);
    PX_delete(d);
  }
};
using DocumentoParadox = std::unique_ptr<pxdoc_t, FimDocumentoParadox>;

QString NumeroParadox(double v) {
  QString t = QString::number(v, 'f', 6);
  while (t.contains(u'.') && (t.endsWith(u'0') || t.endsWith(u'.'))) t.chop(1);
  return t;
}

// Paradox dates count days from 1 January of year 1.
QString DataParadox(long dias) {
  return QDate(1, 1, 1).addDays(dias - 1).toString(QStringLiteral("yyyyMMdd"));
}

QString ValorParadox(pxdoc_t* doc, const pxfield_t& campo, char* dados) {
  switch (campo.px_ftype) {
    case pxfAlpha: {
      char* texto = nullptr;
      if (PX_get_data_alpha(doc, dados, campo.px_flen, &texto) <= 0 || !texto) return {};
      QString v = Cp1252::Decodificar(QByteArray(texto));
      doc->free(doc, texto);
      // Leading blanks belong to the value (right-aligned keys).
      while (!v.isEmpty() && v.back().isSpace()) v.chop(1);
      return v;
    }
    case pxfNumber: {
      double d = 0;
      return PX_get_data_double(doc, dados, campo.px_flen, &d) > 0 ? NumeroParadox(d) : QString();
    }
    case pxfLong: {
      long l = 0;
      return PX_get_data_long(doc, dados, campo.px_flen, &l) > 0 ? QString::number(l) : QString();
    }
    case pxfShort: {
      short s = 0;
      return PX_get_data_short(doc, dados, campo.px_flen, &s) > 0 ? QString::number(s) : QString();
    }
    case pxfDate: {
      long l = 0;
      // An empty date reads as a value below day 1.
      return PX_get_data_long(doc, dados, campo.px_flen, &l) > 0 && l > 0 ? DataParadox(l) : QString();
    }
    default:
      return {};
  }
}
}  // namespace

QString TabelaParadox::Valor(size_t registro, const QString& campo) const {
  if (registro >= registros.size()) return {};
  for (int i = 0; i < campos.size(); ++i)
    if (campos[i].compare(campo, Qt::CaseInsensitive) == 0) return registros[registro].value(i);
  return {};
}

TabelaParadox LerTabelaParadox(const QString& arquivo) {
  DocumentoParadox doc(PX_new());
  if (!doc || PX_open_file(doc.get(), arquivo.toLocal8Bit().constData()) < 0)
    throw std::runtime_error("Não foi possível abrir a tabela " + arquivo.toStdString());
  const pxhead_t* cabecalho = doc->px_head;
  TabelaParadox t;
  for (int i = 0; i < cabecalho->px_numfields; ++i)
    t.campos << QString::fromLatin1(cabecalho->px_fields[i].px_fname);
  std::vector<char> registro(static_cast<size_t>(cabecalho->px_recordsize));
  for (int r = 0; r < cabecalho->px_numrecords; ++r) {
    if (!PX_get_record(doc.get(), r, registro.data())) continue;
    QStringList valores;
    int deslocamento = 0;
    for (int i = 0; i < cabecalho->px_numfields; ++i) {
      const pxfield_t& campo = cabecalho->px_fields[i];
      valores << ValorParadox(doc.get(), campo, registro.data() + deslocamento);
      deslocamento += campo.px_flen;
    }
    t.registros.push_back(std::move(valores));
  }
  return t;
}
