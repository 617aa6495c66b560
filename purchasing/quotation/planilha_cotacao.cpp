#include "purchasing/quotation/planilha_cotacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <freexl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>
#include <xlsxwriter.h>

#include "foundation/db/tabela_memoria.h"
#include "foundation/ini/caminho.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/filtros.h"

void PlanilhaLida::Definir(int linha, int coluna, const QString& texto) {
  if (texto.isEmpty()) return;
  Celulas.insert(Chave(linha, coluna), texto);
  Linhas = std::max(Linhas, linha);
  Colunas = std::max(Colunas, coluna);
}

namespace {
// A number as a cell gives it, in the session's notation.
QString NumeroPlanilhaTexto(double v) { return QString::number(v, 'g', 15).replace(u'.', SeparadorDecimal); }

// ---- .xlsx: a zip of XML parts -------------------------------------------

// Every part of the zip by name (an answer is a few kilobytes).
bool PartesXlsx(const QString& arquivo, QMap<QString, QByteArray>& partes, QString* erro) {
  std::unique_ptr<archive, decltype(&archive_read_free)> a(archive_read_new(), archive_read_free);
  archive_read_support_format_zip(a.get());
  if (archive_read_open_filename(a.get(), QFile::encodeName(arquivo).constData(), 65536) != ARCHIVE_OK) {
    if (erro) *erro = QString::fromUtf8(archive_error_string(a.get()));
    return false;
  }
  archive_entry* e = nullptr;
  while (archive_read_next_header(a.get(), &e) == ARCHIVE_OK) {
    QByteArray dados;
    char bloco[16384];
    la_ssize_t n = 0;
    while ((n = archive_read_data(a.get(), bloco, sizeof bloco)) > 0) dados.append(bloco, n);
    if (n < 0) {
      if (erro) *erro = QString::fromUtf8(archive_error_string(a.get()));
      return false;
    }
    partes.insert(QString::fromUtf8(archive_entry_pathname(e)), dados);
  }
  return true;
}

using DocXml = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

DocXml LerXmlPlanilha(const QByteArray& dados) {
  return DocXml(xmlReadMemory(dados.constData(), int(dados.size()), nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR |
                                                                                           XML_PARSE_NOWARNING),
                xmlFreeDoc);
}

bool NomeXml(const xmlNode* n, const char* nome) {
  return n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(nome)) == 0;
}

QString AtributoXml(const xmlNode* n, const char* nome) {
  for (const xmlAttr* a = n->properties; a; a = a->next)
    if (xmlStrcmp(a->name, reinterpret_cast<const xmlChar*>(nome)) == 0 && a->children)
      return QString::fromUtf8(reinterpret_cast<const char*>(a->children->content));
  return {};
}

// The text of every <t> under n, in order (rich text runs joined).
QString TextosXml(const xmlNode* n) {
  QString s;
  for (const xmlNode* c = n->children; c; c = c->next) {
    if (NomeXml(c, "t")) {
      xmlChar* t = xmlNodeGetContent(c);
      s += QString::fromUtf8(reinterpret_cast<const char*>(t));
      xmlFree(t);
    } else if (NomeXml(c, "r")) {
      s += TextosXml(c);
    }
  }
  return s;
}

QString ConteudoXml(const xmlNode* n) {
  xmlChar* t = xmlNodeGetContent(n);
  QString s = QString::fromUtf8(reinterpret_cast<const char*>(t));
  xmlFree(t);
  return s;
}

const xmlNode* FilhoXml(const xmlNode* n, const char* nome) {
  for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next)
    if (NomeXml(c, nome)) return c;
  return nullptr;
}

QStringList TextosCompartilhados(const QByteArray& dados) {
  QStringList textos;
  if (dados.isEmpty()) return textos;
  DocXml doc = LerXmlPlanilha(dados);
  if (!doc) return textos;
  for (const xmlNode* si = xmlDocGetRootElement(doc.get())->children; si; si = si->next)
    if (NomeXml(si, "si")) textos << TextosXml(si);
  return textos;
}

// The part of the workbook's first sheet ("xl/worksheets/sheet1.xml" when
// the workbook does not say).
QString PrimeiraFolhaXlsx(const QMap<QString, QByteArray>& partes) {
  QString id;
  if (DocXml wb = LerXmlPlanilha(partes.value(QStringLiteral("xl/workbook.xml")))) {
    const xmlNode* folhas = FilhoXml(xmlDocGetRootElement(wb.get()), "sheets");
    if (const xmlNode* f = FilhoXml(folhas, "sheet")) id = AtributoXml(f, "id");
  }
  if (DocXml rel = LerXmlPlanilha(partes.value(QStringLiteral("xl/_rels/workbook.xml.rels")))) {
    for (const xmlNode* r = xmlDocGetRootElement(rel.get())->children; r; r = r->next) {
      if (!NomeXml(r, "Relationship") || AtributoXml(r, "Id") != id) continue;
      const QString alvo = AtributoXml(r, "Target");
      return alvo.startsWith(u'/') ? alvo.mid(1) : QStringLiteral("xl/") + alvo;
    }
  }
  return QStringLiteral("xl/worksheets/sheet1.xml");
}

// "AB12" -> column 28, row 12.
bool ReferenciaCelula(const QString& ref, int& linha, int& coluna) {
  int i = 0;
  coluna = 0;
  while (i < ref.size() && ref.at(i).isLetter()) coluna = coluna * 26 + (ref.at(i++).toUpper().unicode() - 'A' + 1);
  bool ok = false;
  linha = ref.mid(i).toInt(&ok);
  return ok && coluna > 0 && linha > 0;
}

QString ValorCelulaXlsx(const xmlNode* c, const QStringList& compartilhados) {
  const QString tipo = AtributoXml(c, "t");
  if (tipo == QLatin1String("inlineStr")) {
    const xmlNode* is = FilhoXml(c, "is");
    return is ? TextosXml(is) : QString();
  }
  const xmlNode* v = FilhoXml(c, "v");
  if (!v) return {};
  const QString valor = ConteudoXml(v);
  if (tipo == QLatin1String("s")) return compartilhados.value(valor.toInt());
  if (tipo == QLatin1String("str") || tipo == QLatin1String("e")) return valor;
  if (tipo == QLatin1String("b")) return valor == QLatin1String("1") ? QStringLiteral("True") : QStringLiteral("False");
  bool ok = false;
  const double d = valor.toDouble(&ok);
  return ok ? NumeroPlanilhaTexto(d) : valor;
}

bool LerXlsx(const QString& arquivo, PlanilhaLida& p, QString* erro) {
  QMap<QString, QByteArray> partes;
  if (!PartesXlsx(arquivo, partes, erro)) return false;
  const QStringList compartilhados = TextosCompartilhados(partes.value(QStringLiteral("xl/sharedStrings.xml")));
  DocXml folha = LerXmlPlanilha(partes.value(PrimeiraFolhaXlsx(partes)));
  if (!folha) {
    if (erro) *erro = QStringLiteral("Planilha sem folha legível");
    return false;
  }
  const xmlNode* dados = FilhoXml(xmlDocGetRootElement(folha.get()), "sheetData");
  int linhaAtual = 0;
  for (const xmlNode* r = dados ? dados->children : nullptr; r; r = r->next) {
    if (!NomeXml(r, "row")) continue;
    const QString numero = AtributoXml(r, "r");
    linhaAtual = numero.isEmpty() ? linhaAtual + 1 : numero.toInt();
    int colunaAtual = 0;
    for (const xmlNode* c = r->children; c; c = c->next) {
      if (!NomeXml(c, "c")) continue;
      int linha = linhaAtual, coluna = colunaAtual + 1;
      const QString ref = AtributoXml(c, "r");
      if (!ref.isEmpty()) ReferenciaCelula(ref, linha, coluna);
      colunaAtual = coluna;
      p.Definir(linha, coluna, ValorCelulaXlsx(c, compartilhados));
    }
  }
  return true;
}

// ---- .xls: the older binary workbook --------------------------------------

bool LerXls(const QString& arquivo, PlanilhaLida& p, QString* erro) {
  const void* h = nullptr;
  if (freexl_open(QFile::encodeName(arquivo).constData(), &h) != FREEXL_OK) {
    if (h) freexl_close(h);
    if (erro) *erro = QStringLiteral("Planilha ilegível: ") + arquivo;
    return false;
  }
  unsigned int linhas = 0;
  unsigned short colunas = 0;
  if (freexl_select_active_worksheet(h, 0) != FREEXL_OK || freexl_worksheet_dimensions(h, &linhas, &colunas) != FREEXL_OK) {
    freexl_close(h);
    if (erro) *erro = QStringLiteral("Planilha sem folha legível");
    return false;
  }
  for (unsigned int l = 0; l < linhas; ++l) {
    for (unsigned short c = 0; c < colunas; ++c) {
      FreeXL_CellValue v;
      if (freexl_get_cell_value(h, l, c, &v) != FREEXL_OK) continue;
      QString texto;
      switch (v.type) {
        case FREEXL_CELL_INT: texto = QString::number(v.value.int_value); break;
        case FREEXL_CELL_DOUBLE: texto = NumeroPlanilhaTexto(v.value.double_value); break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME: texto = QString::fromUtf8(v.value.text_value); break;
        default: break;
      }
      p.Definir(int(l) + 1, int(c) + 1, texto);
    }
  }
  freexl_close(h);
  return true;
}

bool PareceZip(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) && f.read(2) == "PK";
}

QString CortarPrimeiro(QString texto, QChar c) {
  if (const qsizetype i = texto.indexOf(c); i >= 0) texto.remove(i, 1);
  return texto;
}
}  // namespace

bool LerPlanilha(const QString& arquivo, PlanilhaLida& planilha, QString* erro) {
  planilha = PlanilhaLida();
  const QString caminho = ResolverCaminho(arquivo);
  if (!QFileInfo(caminho).isFile()) {
    if (erro) *erro = QStringLiteral("Arquivo não encontrado: ") + caminho;
    return false;
  }
  return PareceZip(caminho) ? LerXlsx(caminho, planilha, erro) : LerXls(caminho, planilha, erro);
}

bool ItemEntraNaPlanilhaCotacao(const Decimal& quaCot) {
  // Rounded halves to even, 0,5 gives 0 and anything above it at least 1.
  return quaCot > Decimal::DeBruto(Decimal::Escala / 2);
}

QString NomePlanilhaCotacao(const QString& fornecedor, const QString& centroCusto) {
  QString nome = RemoverAcentos(CortarPrimeiro(CortarPrimeiro(fornecedor + u'_' + centroCusto, u'-'), u'/'));
  // Supplier and cost centre are the users' texts: they name a file of the
  // folder and nothing else.
  for (QChar c : {QChar(u'/'), QChar(u'\\'), QChar(u':'), QChar(u'*'), QChar(u'?'), QChar(u'"'), QChar(u'<'), QChar(u'>'),
                  QChar(u'|')})
    nome.replace(c, u'_');
  return QStringLiteral("\\Fornecedor\\Cotacao_") + nome + QStringLiteral(".xlsx");
}

namespace {
struct FormatosPlanilhaCotacao {
  lxw_format *titulo, *data, *negrito;
};

FormatosPlanilhaCotacao CriarFormatosPlanilha(lxw_workbook* wb) {
  FormatosPlanilhaCotacao f{workbook_add_format(wb), workbook_add_format(wb), workbook_add_format(wb)};
  format_set_bold(f.titulo);
  format_set_font_size(f.titulo, 15);
  format_set_bold(f.data);
  format_set_font_size(f.data, 12);
  format_set_bold(f.negrito);
  return f;
}

void EscreverItensPlanilha(lxw_worksheet* ws, TabelaMemoria& tCot) {
  int linha = 3;   // row 4 of the sheet
  for (tCot.First(); !tCot.Eof(); tCot.Next()) {
    const Decimal quaCot = tCot.FieldByName(QStringLiteral("QuaCot"))->AsCurrency();
    if (!ItemEntraNaPlanilhaCotacao(quaCot)) continue;
    QString material = tCot.FieldByName(QStringLiteral("Mat"))->AsString();
    const QString descricao = tCot.FieldByName(QStringLiteral("DesIte"))->AsString();
    if (!descricao.isEmpty()) material += QStringLiteral(" -- ") + descricao;
    worksheet_write_string(ws, linha, 0, material.toUtf8().constData(), nullptr);
    worksheet_write_string(ws, linha, 1, tCot.FieldByName(QStringLiteral("uni"))->AsString().toUtf8().constData(), nullptr);
    worksheet_write_string(ws, linha, 2, quaCot.TextoSimples().replace(u'.', SeparadorDecimal).toUtf8().constData(), nullptr);
    ++linha;
  }
  tCot.First();
}
}  // namespace

bool GravarPlanilhaCotacao(const QString& arquivo, const QString& razaoSocial, const QDate& hoje,
                           const QString& fornecedor, TabelaMemoria& tCot, QString* erro) {
  const QString destino = ResolverCaminho(arquivo);
  const QString pasta = QFileInfo(destino).absolutePath();
  QDir().mkpath(pasta);
  const QString temporario = destino + QStringLiteral(".tmp");
  QFile::remove(temporario);
  lxw_workbook* wb = workbook_new(QFile::encodeName(temporario).constData());
  if (!wb) {
    if (erro) *erro = QStringLiteral("Não foi possível criar a planilha ") + destino;
    return false;
  }
  lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
  const FormatosPlanilhaCotacao f = CriarFormatosPlanilha(wb);
  worksheet_write_string(ws, 0, 0, (QStringLiteral("Cotação ") + razaoSocial).toUtf8().constData(), f.titulo);
  worksheet_write_string(ws, 0, 3, (QStringLiteral(" Data: ") + hoje.toString(QStringLiteral("dd/MM/yyyy"))).toUtf8().constData(),
                         f.data);
  worksheet_write_string(ws, 1, 0, (QStringLiteral("Fornecedor: ") + fornecedor).toUtf8().constData(), f.data);
  const char* titulos[] = {"Produtos - Descrição", "Unidade", "Quantidade", "Valor"};
  const double larguras[] = {60, 11, 11, 13};
  for (int c = 0; c < 4; ++c) {
    worksheet_write_string(ws, 2, lxw_col_t(c), titulos[c], f.negrito);
    worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), larguras[c], nullptr);
  }
  EscreverItensPlanilha(ws, tCot);
  const lxw_error r = workbook_close(wb);
  if (r != LXW_NO_ERROR) {
    QFile::remove(temporario);
    if (erro) *erro = QStringLiteral("Não foi possível gravar a planilha ") + destino + QStringLiteral(": ") + QString::fromUtf8(lxw_strerror(r));
    return false;
  }
  QFile::remove(destino);
  if (!QFile::rename(temporario, destino)) {
    QFile::remove(temporario);
    if (erro) *erro = QStringLiteral("Não foi possível gravar a planilha ") + destino;
    return false;
  }
  return true;
}
