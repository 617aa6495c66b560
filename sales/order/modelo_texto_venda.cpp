#include "sales/order/modelo_texto_venda.h"

#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/db/dataset.h"
#include "foundation/impressao/posicao.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/preencher.h"
#include "reports/engine/formatos.h"

namespace {

const QString kArquivoModeloVenda = QStringLiteral("\\ini\\ImpPedSa.ini");

struct EntradaModeloVenda {
  QString item, formato;
  int coluna = 0, linha = 0;
};

std::vector<EntradaModeloVenda> LerEntradasModeloVenda(const TIni& modelo) {
  std::vector<EntradaModeloVenda> entradas;
  const QString secao = QStringLiteral("ColLin");
  for (const QString& chave : modelo.ReadSection(secao)) {
    const QStringList partes = modelo.ReadString(secao, chave).split(u'|');
    entradas.push_back({chave.mid(3), partes.value(2), partes.value(0).trimmed().toInt(), partes.value(1).trimmed().toInt()});
  }
  return entradas;
}

std::unique_ptr<Consulta> ConsultaModeloVenda(const QString& sql, const QVariant& chave) {
  auto q = std::make_unique<Consulta>();
  q->SQL = {sql};
  q->SetParam(QStringLiteral("chave"), chave);
  q->Open();
  return q;
}

TipoValor TipoDoCampoModelo(const TField& f) {
  switch (f.DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftAutoInc:
      return TipoValor::Inteiro;
    case TFieldType::ftNumeric:
    case TFieldType::ftFloat:
      return TipoValor::Real;
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime:
      return TipoValor::DataHora;
    default:
      return TipoValor::Texto;
  }
}

bool DoisInteirosModelo(const QString& formato, int& a, int& b) {
  const QStringList partes = formato.split(u',');
  bool okA = false, okB = false;
  if (partes.size() != 2) return false;
  a = partes[0].trimmed().toInt(&okA);
  b = partes[1].trimmed().toInt(&okB);
  return okA && okB;
}

// A field's value in the entry's format: a number format, a date or time
// picture, a pad template for integers, "true text;false text" for flags,
// "start,length" to cut a text, or "maiusculo".
QString TextoCampoModelo(const TField& f, const QString& formato) {
  if (f.IsNull()) return {};
  const TipoValor tipo = TipoDoCampoModelo(f);
  if (formato.compare(QLatin1String("maiusculo"), Qt::CaseInsensitive) == 0) return f.AsString().toUpper();
  if (formato.isEmpty()) return f.AsString();
  if (tipo == TipoValor::Real && formato.startsWith(u'%')) {
    bool ok = false;
    const QString r = FormatarNumeroFormato(formato, f.AsFloat(), ok);
    return ok ? r : f.AsString();
  }
  if (tipo == TipoValor::DataHora) return FormatarDataHora(formato, f.AsDateTime());
  if ((tipo == TipoValor::Inteiro || f.DataType() == TFieldType::ftBoolean) && formato.contains(u';'))
    return formato.section(u';', f.AsInteger() != 0 ? 0 : 1, f.AsInteger() != 0 ? 0 : 1);
  int inicio = 0, tamanho = 0;
  if (tipo == TipoValor::Texto && DoisInteirosModelo(formato, inicio, tamanho))
    return f.AsString().mid(std::max(inicio, 1) - 1, std::max(tamanho, 0));
  return AplicarFormatoCampo(formato, f.AsString(), tipo);
}

// A number shown in the form (the totals row) in the entry's format.
QString TextoNumeroModelo(const Decimal& valor, const QString& formato) {
  if (formato.isEmpty()) return valor.TextoSimples().replace(u'.', SeparadorDecimal);
  bool ok = false;
  const QString r = FormatarNumeroFormato(formato, valor.ParaDouble(), ok);
  return ok ? r : valor.TextoSimples();
}

class ImpressaoModeloVenda {
public:
  ImpressaoModeloVenda(const ContextoModeloVenda& c, QIODevice& saida) : c_(c), saida_(saida) {}

  bool Imprimir() {
    const int codVenda = c_.venda->FieldByName(QStringLiteral("cod"))->AsInteger();
    cliente_ = ConsultaModeloVenda(QStringLiteral("select * from cliente where cod = :chave"),
                                   c_.venda->FieldByName(QStringLiteral("CodCli"))->AsInteger());
    if (cliente_->IsEmpty()) {
      ExibirMensagem(QStringLiteral("Erro ao Imprimir Venda"), QStringLiteral("Cliente não encontrado"), 1, 1);
      return false;
    }
    const TField* codCid = cliente_->FindField(QStringLiteral("codcid"));
    cidade_ = ConsultaModeloVenda(QStringLiteral("select * from cidade where cod = :chave"),
                                  codCid ? codCid->AsInteger() : 0);
    itens_ = ConsultaModeloVenda(QStringLiteral("select * from itepedsa where codped = :chave order by cod"), codVenda);
    parcelas_ = ConsultaModeloVenda(
        QStringLiteral("select * from parped where codped = :chave and tip = 'V' order by dat, cod"), codVenda);
    const TIni modelo(kArquivoModeloVenda);
    entradas_ = LerEntradasModeloVenda(modelo);
    for (std::size_t i = 0; i < entradas_.size(); ++i) {
      const QString item = entradas_[i].item.toUpper();
      if (item == QLatin1String("@2IMPRIMIRITENS"))
        i = BlocoItens(i);
      else if (item == QLatin1String("@2IMPRIMIRCONDPGTO"))
        i = BlocoParcelas(i);
      else
        Escrever(entradas_[i], TextoGeral(entradas_[i]));
    }
    if (modelo.ReadBool(QStringLiteral("Configuracao"), QStringLiteral("Ejetar"), true)) SaltarPagina(saida_);
    return true;
  }

private:
  void Escrever(const EntradaModeloVenda& e, const QString& texto) {
    EscreverNaPosicao(e.coluna, e.linha + deslocamento_, texto, saida_);
  }

  std::size_t Marcador(std::size_t de, std::initializer_list<const char*> nomes) const {
    for (std::size_t j = de; j < entradas_.size(); ++j)
      for (const char* nome : nomes)
        if (entradas_[j].item.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return j;
    return entradas_.size();
  }

  // One pass of the entries between the markers per item; the rest of the
  // template then moves below the items.
  std::size_t BlocoItens(std::size_t inicio) {
    const std::size_t fim = Marcador(inicio + 1, {"@2PROXIMOITEM"});
    const int altura = fim < entradas_.size() ? entradas_[fim].linha - entradas_[inicio].linha + 1 : 1;
    for (itens_->First(); !itens_->Eof(); itens_->Next()) {
      const QVariant codItem = itens_->FieldByName(QStringLiteral("cod"))->AsInteger();
      descricao_ = ConsultaModeloVenda(QStringLiteral("select * from desips where coditepedsai = :chave order by cod"),
                                       codItem);
      maoObra_ = ConsultaModeloVenda(
          QStringLiteral("select * from maoobr where coditepedsai = :chave order by cod limit 1"), codItem);
      for (std::size_t j = inicio + 1; j < fim; ++j) Escrever(entradas_[j], TextoDoItem(entradas_[j]));
      deslocamento_ += std::max(altura, 1);
    }
    if (fim + 1 < entradas_.size())
      deslocamento_ = std::max(0, int(LinhaImpressao) - entradas_[fim + 1].linha + 1);
    return fim;
  }

  // The entries after the marker take one instalment each; "PROXIMACONDPGTO"
  // goes on to the next on the same line, "FIMCONDPGTO" to the next one line
  // lower, from the block's start again.
  std::size_t BlocoParcelas(std::size_t inicio) {
    const std::size_t fim = Marcador(inicio + 1, {"@2FIMCONDPGTO"});
    if (parcelas_->IsEmpty()) {
      if (inicio + 1 < entradas_.size()) Escrever(entradas_[inicio + 1], QStringLiteral("Pgto à vista"));
      return fim;
    }
    parcelas_->First();
    while (!parcelas_->Eof()) {
      for (std::size_t j = inicio + 1; j < fim && !parcelas_->Eof(); ++j) {
        if (entradas_[j].item.compare(QLatin1String("@2PROXIMACONDPGTO"), Qt::CaseInsensitive) == 0)
          parcelas_->Next();
        else
          Escrever(entradas_[j], TextoDaParcela(entradas_[j]));
      }
      if (parcelas_->Eof()) break;
      parcelas_->Next();
      ++deslocamento_;
    }
    return fim;
  }

  static QString NomeCampo(const QString& item) {
    return item.startsWith(QLatin1String("@1")) ? item.mid(2) : item;
  }

  // The first data set with the field (a point separates an optional table
  // name): its value in the format, empty when the data set has no row.
  static bool CampoEm(std::initializer_list<const TDataSet*> fontes, const QString& nome, const QString& formato,
                      QString& texto) {
    const QString campo = nome.section(u'.', -1);
    for (const TDataSet* ds : fontes) {
      const TField* f = ds && ds->Active() ? ds->FindField(campo) : nullptr;
      if (!f) continue;
      texto = ds->IsEmpty() ? QString() : TextoCampoModelo(*f, formato);
      return true;
    }
    return false;
  }

  QString TextoDoItem(const EntradaModeloVenda& e) const {
    QString texto;
    if (CampoEm({itens_.get(), descricao_.get(), maoObra_.get()}, NomeCampo(e.item), e.formato, texto)) return texto;
    return TextoGeral(e);
  }

  QString TextoDaParcela(const EntradaModeloVenda& e) const {
    QString texto;
    if (CampoEm({parcelas_.get()}, NomeCampo(e.item), e.formato, texto)) return texto;
    return TextoGeral(e);
  }

  QString TextoGeral(const EntradaModeloVenda& e) const {
    const QString item = e.item;
    const QString comando = item.mid(2).toUpper();
    if (item.startsWith(QLatin1String("@1"))) {
      QString texto;
      CampoEm({c_.venda, cliente_.get(), cidade_.get(), descricao_.get()}, item.mid(2), e.formato, texto);
      return texto;
    }
    if (item.startsWith(QLatin1String("@2"))) return Comando(comando, e.formato);
    if (item.startsWith(QLatin1String("@3"))) {
      if (comando == QLatin1String("VALMER")) return TextoNumeroModelo(c_.valMer, e.formato);
      if (comando == QLatin1String("VALPRESER")) return TextoNumeroModelo(c_.valPreSer, e.formato);
      return {};
    }
    return e.formato.compare(QLatin1String("maiusculo"), Qt::CaseInsensitive) == 0 ? item.toUpper() : item;
  }

  QString Comando(const QString& comando, const QString& formato) const {
    const tRegCliCad& empresa = RegCli.Cadastro[EmpresaAtual];
    const auto maiusculo = [&](const QString& t) {
      return formato.compare(QLatin1String("maiusculo"), Qt::CaseInsensitive) == 0 ? t.toUpper() : t;
    };
    if (comando == QLatin1String("DATA"))
      return FormatarDataHora(formato.isEmpty() ? QStringLiteral("dd/mm/yyyy") : formato, Relogio::Agora());
    if (comando == QLatin1String("HORA"))
      return FormatarDataHora(formato.isEmpty() ? QStringLiteral("hh:nn") : formato, Relogio::Agora());
    if (comando == QLatin1String("PAG")) return CompletarZeros(PaginaImpressao, 2);
    if (comando == QLatin1String("RAZAOSOCIAL")) return maiusculo(empresa.Razao);
    if (comando == QLatin1String("NOMEFANTASIA")) return maiusculo(empresa.Fantasia);
    if (comando == QLatin1String("CNPJ")) return empresa.cgc;
    if (comando == QLatin1String("TOTQUAVEN")) return TextoNumeroModelo(ConverterMoeda(c_.totQuaVen), formato);
    if (comando == QLatin1String("TOTPESLIQ")) return TextoNumeroModelo(ConverterMoeda(c_.totPesLiq), formato);
    if (comando == QLatin1String("TOTPESBRU")) return TextoNumeroModelo(ConverterMoeda(c_.totPesBru), formato);
    return {};
  }

  const ContextoModeloVenda& c_;
  QIODevice& saida_;
  std::vector<EntradaModeloVenda> entradas_;
  std::unique_ptr<Consulta> cliente_, cidade_, itens_, parcelas_, descricao_, maoObra_;
  int deslocamento_ = 0;
};

}  // namespace

bool ImprimirModeloTextoVenda(const ContextoModeloVenda& contexto, QIODevice& saida) {
  return ImpressaoModeloVenda(contexto, saida).Imprimir();
}
