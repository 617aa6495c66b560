// The print of a wizard report, written by column and line: layout of the
// fields, page header, records, groups, separators and page breaks.
#include "reports/engine/arel_impressao.h"

#include <QDate>
#include <QHash>
#include <QCoreApplication>
#include <QIODevice>
#include <QThread>

#include "foundation/db/identificador.h"
#include "foundation/erros.h"
#include "foundation/impressao/posicao.h"
#include "foundation/mensagem.h"
#include "reports/engine/arel_historico.h"
#include "reports/engine/formatos.h"

namespace {

const QString kNaoTitulo = QStringLiteral("not");

bool EhInteiroImp(TFieldType t) {
  return t == TFieldType::ftSmallint || t == TFieldType::ftInteger || t == TFieldType::ftAutoInc ||
         t == TFieldType::ftLargeint;
}
bool EhRealImp(TFieldType t) { return t == TFieldType::ftFloat || t == TFieldType::ftNumeric; }
bool EhDataImp(TFieldType t) { return t == TFieldType::ftDate || t == TFieldType::ftDateTime; }

// A number by a format of the "%" family; a format without "%" is itself.
QString FormatarNumeroImp(const QString& formato, double valor) {
  if (!formato.contains(u'%')) return formato.isEmpty() ? FormatarGeral(valor) : formato;
  bool ok = false;
  const QString t = FormatarNumeroFormato(formato, valor, ok);
  if (!ok) throw EConvertError(QStringLiteral("Formato inválido: %1").arg(formato), formato);
  return t;
}

// The header text of an operator letter.
QString TextoCabecalhoOperador(const QString& letra) {
  static const QHash<QString, QString> textos{
      {QStringLiteral("t"), QStringLiteral(" todos")},     {QStringLiteral("i"), QStringLiteral(" começa com")},
      {QStringLiteral("c"), QStringLiteral(" contém")},    {QStringLiteral(">"), QStringLiteral(" maior que")},
      {QStringLiteral("<"), QStringLiteral(" menor que")}, {QStringLiteral("="), QStringLiteral(" igual a")},
      {QStringLiteral("e"), QStringLiteral(" entre")},     {QStringLiteral("n"), QStringLiteral(" é nulo")}};
  return textos.value(letra);
}

// Orders two values of a result row by the field's kind: numbers as
// numbers, dates as dates, anything else as text.  Negative: a before b.
int CompararValorGrupo(const QString& a, const QString& b, TFieldType tipo) {
  if (EhInteiroImp(tipo) || EhRealImp(tipo)) {
    const auto da = Decimal::Ler(a), db = Decimal::Ler(b);
    if (da && db) return *da < *db ? -1 : (*db < *da ? 1 : 0);
  }
  if (EhDataImp(tipo)) {
    const QDate x = QDate::fromString(a.left(10), QStringLiteral("dd/MM/yyyy")),
                y = QDate::fromString(b.left(10), QStringLiteral("dd/MM/yyyy"));
    if (x.isValid() && y.isValid()) return x < y ? -1 : (y < x ? 1 : 0);
  }
  return QString::compare(a, b);
}

Decimal DecimalDoCampo(const TField& f) {
  if (f.IsNull()) return Decimal();
  return Decimal::Ler(f.AsString()).value_or(Decimal());
}

}  // namespace

ImpressaoAssistente::ImpressaoAssistente(const PedidoImpressaoAssistente& pedido, TDataSet& consulta,
                                         Tabela& principal, QIODevice& F, const std::atomic<bool>& parar)
    : pedido_(pedido), q_(consulta), principal_(principal), F_(F), parar_(parar), grupos_(pedido.grupos) {}

void ImpressaoAssistente::Texto(int col, int lin, const QString& t) { EscreverNaPosicao(col, lin, t, F_); }
void ImpressaoAssistente::ProximaLinha() { Texto(1, LinhaImpressao + 1, QString()); }
void ImpressaoAssistente::AvancarLinhas(int n) {
  for (int i = 0; i < n; ++i) ProximaLinha();
}

TField* ImpressaoAssistente::CampoDoNome(const QString& nome) const {
  return q_.FindField(RncCampos(pedido_.camposConsulta, nome));
}

// ---- layout of the fields

void ImpressaoAssistente::PrepararLayout() {
  reg_.clear();
  const auto& campos = q_.Fields();
  if (campos.size() > 255) throw tMeuErro(QStringLiteral("Existem mais campos que o suportado"));
  for (const auto& f : campos) {
    tReg r;
    r.size = f->Size();
    const QString proprio = f->Name.section(u'_', -1);
    if (const TField* m = principal_.FindField(proprio)) {
      if (EhInteiroImp(f->DataType()) || EhRealImp(f->DataType()) || f->DataType() == TFieldType::ftBoolean) {
        f->DisplayFormat = m->DisplayFormat;
        r.DisplayFormat = m->DisplayFormat;
      }
    } else {
      f->DisplayLabel = kNaoTitulo;
    }
    r.DisplayLabel = f->DisplayLabel;
    r.visible = f->Visible;
    r.DataType = f->DataType();
    r.Campo = f->FieldName().toUpper();
    for (const QString& entrada : pedido_.impressos) AjustarImpressoDe(r, *f, entrada);
    reg_.push_back(r);
  }
  for (tReg& r : reg_) AjustarLargura(r);
}

// What a printed entry says of its field: title, format and width.
void ImpressaoAssistente::AjustarImpressoDe(tReg& r, TField& f, const QString& entrada) {
  QString id = ParteEntrada(entrada, 1).section(u'(', 0, 0);
  id.replace(id.indexOf(u'.'), 1, u'_');
  if (RncCampos(pedido_.camposConsulta, id).toUpper() != r.Campo) return;
  const QString titulo = ParteEntrada(entrada, 4), formato = ParteEntrada(entrada, 5), largura = ParteEntrada(entrada, 3);
  r.DisplayLabel = titulo.isEmpty() ? ParteEntrada(entrada, 0) : titulo;
  const TFieldType t = f.DataType();
  if ((EhDataImp(t) || EhRealImp(t) || EhInteiroImp(t)) && !formato.isEmpty()) {
    r.DisplayFormat = formato;
    f.DisplayFormat = formato;
  } else if (t == TFieldType::ftBoolean) {
    r.DisplayFormat = formato;
    f.DisplayFormat = formato;
  }
  if (!largura.trimmed().isEmpty()) {
    bool ok = false;
    r.size = largura.trimmed().toInt(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(largura), largura);
  }
}

void ImpressaoAssistente::AjustarLargura(tReg& r) {
  try {
    if (EhDataImp(r.DataType)) {
      r.size = std::max(r.size, static_cast<int>(r.DisplayFormat.size()));
    } else if (EhInteiroImp(r.DataType)) {
      r.size = std::max(r.size, static_cast<int>(QString(r.DisplayFormat).remove(u'"').size()));
    } else if (EhRealImp(r.DataType)) {
      r.size = static_cast<int>(FormatarNumeroImp(r.DisplayFormat, 0).size());
      if (Lista()) r.DisplayLabel = r.DisplayLabel.rightJustified(r.size, u' ');
    }
  } catch (const EConvertError&) {
    return;   // the field keeps its width
  }
  const int titulo = static_cast<int>(r.DisplayLabel.size());
  if (Lista()) r.size = std::max(r.size, titulo);
  else if (Ficha()) r.size += titulo + 2;
}

// ---- page and card headers

void ImpressaoAssistente::ImprimeCabecalho() {
  const int n = pedido_.vNumCol;
  const int primeira = (LinhaImpressao == 1 && ColunaImpressao == 1) ? 1 : LinhaImpressao + 1;
  Texto(1, primeira, pedido_.tituloPrograma);
  Texto(n - 21, LinhaImpressao,
        QStringLiteral("Data: ") + pedido_.agora.toString(QStringLiteral("dd/MM/yyyy ")) +
            pedido_.agora.toString(QStringLiteral("HH:mm")));
  Texto(1, LinhaImpressao + 1, pedido_.empresa);
  QString titulo = pedido_.titulo;
  if (pedido_.titulo.contains(u'-')) {
    titulo = pedido_.titulo.section(u'-', 0, 0);
    const qsizetype dupla = titulo.indexOf(QLatin1String("  "));
    if (dupla >= 0) titulo.remove(dupla, 2);
  }
  Texto(1, LinhaImpressao + 1, titulo + QStringLiteral(": ") + pedido_.relatorio);
  Texto(n - 6, LinhaImpressao, QStringLiteral("Pág: ") + QString::number(PaginaImpressao).rightJustified(2, u'0'));
  ImprimeParametros();
  Texto(1, LinhaImpressao + 1, QString(std::max(n, 0), u'='));
  if (Lista()) ImprimeTitulos();
  cabecalhoAcabouDeSair_ = true;
}

void ImpressaoAssistente::ImprimeParametros() {
  bool primeiro = true;
  for (const ParametroImpressao& p : pedido_.parametros) {
    if (primeiro) Texto(1, LinhaImpressao + 1, QString(std::max(pedido_.vNumCol, 0), u'-'));
    primeiro = false;
    QString titulo = p.rotulo;
    QString id = p.id.section(u'(', 0, 0);
    id.replace(id.indexOf(u'.'), 1, u'_');
    const QString campo = RncCampos(pedido_.camposConsulta, id).toUpper();
    for (const tReg& r : reg_)
      if (r.Campo == campo) titulo = r.DisplayLabel.trimmed();
    auto comDescricao = [&](const QString& v) {
      const QString d = BuscarValorParaCodigo(p, v);
      return d.isEmpty() ? v : v + QStringLiteral(" - ") + d;
    };
    const QString texto = titulo + TextoCabecalhoOperador(p.operador) + QLatin1Char(' ') + comDescricao(p.valor1) +
                          QLatin1Char(' ') + (p.valor2.isEmpty() ? QString() : comDescricao(p.valor2));
    if (ColunaImpressao + texto.size() > pedido_.vNumCol) ProximaLinha();
    if (ColunaImpressao > 1) Texto(ColunaImpressao + 3, LinhaImpressao, QString());
    Texto(ColunaImpressao, LinhaImpressao, texto);
  }
}

QString ImpressaoAssistente::BuscarValorParaCodigo(const ParametroImpressao& p, const QString& valor) const {
  QString descricao;
  if (valor.trimmed().isEmpty()) return descricao;
  for (const RelacaoCodigo& r : p.relacoes) {
    Consulta c;
    c.SetConnection(q_.Connection());
    c.SQL = QStringList{QStringLiteral("select * from ") + Identificador(r.tabela) + QStringLiteral(" where ") +
                        Identificador(r.chave) + QStringLiteral("::text = :valor limit 1")};
    c.SetParam(QStringLiteral("valor"), valor.trimmed());
    try {
      c.Open();
    } catch (const EDatabaseError&) {
      continue;
    }
    if (!c.Eof() && c.FieldCount() > 1) descricao = c.Fields()[1]->AsString().trimmed();
  }
  return descricao;
}

void ImpressaoAssistente::ImprimeTitulos() {
  ProximaLinha();
  for (size_t i = 0; i < reg_.size(); ++i) {
    const tReg& r = reg_[i];
    if (!r.visible) continue;
    const tReg* prox = i + 1 < reg_.size() ? &reg_[i + 1] : nullptr;
    const bool continua = prox && prox->DisplayLabel == kNaoTitulo;
    if (r.DisplayLabel == kNaoTitulo) continue;
    auto largura = [](const tReg& x) {
      return EhInteiroImp(x.DataType) ? static_cast<int>(x.DisplayFormat.size()) : x.size;
    };
    const int juntos = continua ? largura(r) + largura(*prox) + 1 : 0;
    bool quebrou = false;
    if (!continua) QuebraSeNecessario(quebrou, std::max(static_cast<int>(r.DisplayLabel.size()), r.size));
    const int inicio = ColunaImpressao;
    if (continua) QuebraSeNecessario(quebrou, juntos + 1);
    const int comeco = quebrou ? ColunaImpressao : inicio;
    Texto(ColunaImpressao, LinhaImpressao, r.DisplayLabel);
    if (!prox || !prox->visible) continue;
    int destino = 0;
    if (continua)
      destino = r.DisplayLabel.size() < comeco + juntos ? comeco + juntos + 2 : ColunaImpressao + 2;
    else
      destino = ColunaImpressao <= comeco + r.size + 2 ? comeco + r.size + 2 : ColunaImpressao + 2;
    Texto(destino, LinhaImpressao, QString());
  }
  Texto(1, LinhaImpressao + 1, QString(std::max(pedido_.vNumCol, 0), u'='));
}

// Goes to the next line when the room does not fit before the last column.
void ImpressaoAssistente::QuebraSeNecessario(bool& quebrou, int largura) {
  if (pedido_.vNumCol >= ColunaImpressao + largura - 1) return;
  ProximaLinha();
  if (Ficha()) AvancarLinhas(pedido_.EntreLinhasFicha);
  quebrou = true;
}

void ImpressaoAssistente::ImprimeCabecalhoFicha(bool aposCabecalho) {
  if (aposCabecalho) ProximaLinha();
  auto caractere = [](const QString& codigo) { return QString(QChar(codigo.trimmed().toInt())); };
  if (!pedido_.ConfigCabecalhoFicha.isEmpty()) Texto(1, LinhaImpressao, caractere(pedido_.ConfigCabecalhoFicha));
  Texto(ColunaImpressao, LinhaImpressao, pedido_.CabecalhoFicha);
  if (!pedido_.TiraConfigCabecalhoFicha.isEmpty())
    Texto(ColunaImpressao, LinhaImpressao, caractere(pedido_.TiraConfigCabecalhoFicha));
  Texto(1, LinhaImpressao + 1, QStringLiteral("  "));
}

// ---- records

void ImpressaoAssistente::TextosDaLinha() {
  if (pedido_.TipoRelatorio == 2) return;   // labels have no layout of their own: empty rows
  const auto& campos = q_.Fields();
  for (size_t i = 0; i < reg_.size(); ++i) {
    tReg& r = reg_[i];
    const TField& f = *campos[i];
    QString texto = f.DisplayText();
    if (EhRealImp(r.DataType) && r.DisplayFormat.contains(u'%'))
      texto = f.IsNull() ? QString() : FormatarNumeroImp(r.DisplayFormat, f.AsFloat());
    if (Ficha() && r.DisplayLabel != kNaoTitulo) texto = r.DisplayLabel + QStringLiteral(": ") + texto;
    r.DisplayText = texto;
  }
}

void ImpressaoAssistente::EscreveRegistro() {
  ProximaLinha();
  for (size_t i = 0; i < reg_.size(); ++i) {
    const tReg& r = reg_[i];
    if (!r.visible) continue;
    const tReg* prox = i + 1 < reg_.size() ? &reg_[i + 1] : nullptr;
    const bool continua = prox && prox->DisplayLabel == kNaoTitulo;
    const int juntos = continua ? r.size + prox->size + 1 : 0;
    bool quebrou = false;
    if (!continua) QuebraSeNecessario(quebrou, std::max(static_cast<int>(r.DisplayLabel.size()), r.size));
    if (continua) QuebraSeNecessario(quebrou, juntos + 1);
    const int inicio = ColunaImpressao;
    QString texto = r.DisplayText;
    if (r.DataType == TFieldType::ftString && r.size >= 0) texto = texto.leftJustified(r.size, u' ', true);
    Texto(ColunaImpressao, LinhaImpressao, texto);
    const int titulo = static_cast<int>(r.DisplayLabel.size());
    const int proxima = inicio + 2 + ((r.size < 0 || r.size <= titulo) ? titulo : r.size);
    if (!prox || !prox->visible) continue;
    if (continua)
      Texto(ColunaImpressao + 1, LinhaImpressao, QString());
    else
      Texto(ColunaImpressao <= proxima ? proxima : ColunaImpressao + 2, LinhaImpressao, QString());
  }
  if (!Ficha()) return;
  AvancarLinhas(pedido_.EntreLinhasFicha);
  for (const QString& linha : pedido_.rodapeFicha) Texto(1, LinhaImpressao + 1, linha);
}

void ImpressaoAssistente::SeparaCadastro() {
  if (pedido_.vNumLin < LinhaImpressao + vLinRegistro_) return;
  if (pedido_.SeparadorCadastro == 1) ProximaLinha();
  else if (pedido_.SeparadorCadastro == 2) Texto(1, LinhaImpressao + 1, QString(std::max(pedido_.vNumCol, 0), u'-'));
}

// ---- groups

QString ImpressaoAssistente::ChaveGrupo(const tGrupos& g) const {
  QStringList partes;
  for (const QString& nome : g.NomeCampo) {
    if (nome.isEmpty()) continue;
    const TField* f = CampoDoNome(nome);
    partes << (f ? f->AsString() : QString());
  }
  return partes.join(u'\t');
}

void ImpressaoAssistente::CalcularGrupo(tGrupos& g, bool primeiro) {
  for (tFuncoes& r : g.funcao) {
    if (r.NomeCampo.isEmpty()) break;
    const TField* f = CampoDoNome(r.NomeCampo);
    if (!f) continue;
    const QString v = f->AsString();
    if (primeiro) {
      r.conta = 1;
      r.soma = DecimalDoCampo(*f);
      r.maximo = r.minimo = v;
      continue;
    }
    r.conta += 1;
    r.soma = r.soma + DecimalDoCampo(*f);
    if (CompararValorGrupo(r.maximo, v, f->DataType()) < 0) r.maximo = v;
    if (CompararValorGrupo(r.minimo, v, f->DataType()) > 0) r.minimo = v;
  }
}

void ImpressaoAssistente::ResultadoGrupo(const tFuncoes& f) {
  const QString inicio = f.funcao + QStringLiteral(" de ") + f.Campo;
  QString linha;
  if (f.funcao == QLatin1String("Soma")) {
    linha = inicio + QStringLiteral("  =>") + FormatarNumeroImp(QStringLiteral("%13n"), f.soma.ParaDouble());
  } else if (f.funcao == QStringLiteral("Média")) {
    const double media = f.conta > 0 ? f.soma.ParaDouble() / f.conta : 0.0;
    linha = inicio + QStringLiteral("  =>") + FormatarNumeroImp(QStringLiteral("%13n"), media);
  } else if (f.funcao == QLatin1String("Conta")) {
    linha = inicio + QStringLiteral(" =>") + QString::number(f.conta).rightJustified(13, u' ');
  } else if (f.funcao == QStringLiteral("Mínimo")) {
    linha = inicio + QStringLiteral(" =>") + f.minimo;
  } else if (f.funcao == QStringLiteral("Máximo")) {
    linha = inicio + QStringLiteral(" =>") + f.maximo;
  } else {
    linha = f.funcao;
  }
  Texto(1, LinhaImpressao + 1, linha);
}

void ImpressaoAssistente::SeparaGrupo() {
  for (tGrupos& g : grupos_) {
    if (g.Agregado) continue;
    const QString chave = ChaveGrupo(g);
    if (chave == g.VlrAtual && !q_.Eof()) {
      CalcularGrupo(g, false);
      continue;
    }
    for (const tFuncoes& f : g.funcao)
      if (!f.NomeCampo.isEmpty()) ResultadoGrupo(f);
    if (g.Separador == 1) {
      ProximaLinha();
    } else if (g.Separador == 2) {
      Texto(1, LinhaImpressao + 1, QString(std::max(pedido_.vNumCol, 0), u'='));
    } else if (g.Separador == 3) {
      SaltarPagina(F_);
      if (!q_.Eof()) ImprimeCabecalho();
    }
    g.VlrAtual = chave;
    CalcularGrupo(g, true);
  }
}

bool ImpressaoAssistente::AcumulaGrupo() {
  bool algumEmUso = false, devido = false;
  for (tGrupos& g : grupos_) {
    if (!g.Agregado || g.NomeCampo[0].isEmpty()) continue;
    algumEmUso = true;
    const QString chave = ChaveGrupo(g);
    if (chave == g.VlrAtual && !q_.Eof()) {
      CalcularGrupo(g, false);
      continue;
    }
    for (const tFuncoes& f : g.funcao) {
      if (f.NomeCampo.isEmpty()) continue;
      const QString campo = RncCampos(pedido_.camposConsulta, f.NomeCampo).toUpper();
      for (tReg& r : reg_)
        if (r.Campo == campo) r.DisplayText = FormatarNumeroImp(r.DisplayFormat, f.soma.ParaDouble());
    }
    g.VlrAtual = chave;
    CalcularGrupo(g, true);
    devido = true;
  }
  return devido || !algumEmUso;
}

// ---- purchase history

namespace {
// The message box belongs to the main thread: a print on the worker waits
// there until it is answered.
void AvisarMercadoriaNaoEncontrada(int codMer) {
  auto avisar = [codMer] {
    ExibirMensagem(QStringLiteral("Erro ao localizar mercadoria"), QString::number(codMer), 1, 1);
  };
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) avisar();
  else QMetaObject::invokeMethod(app, avisar, Qt::BlockingQueuedConnection);
}
}  // namespace

void ImpressaoAssistente::ImprimeHistoricoCompras() {
  bool ok = false;
  const int cliente = clienteHistorico_.trimmed().toInt(&ok);
  if (!ok || !q_.Connection()) return;
  for (const QString& linha : LinhasHistoricoCompras(LerHistoricoCompras(*q_.Connection(), cliente,
                                                                          AvisarMercadoriaNaoEncontrada)))
    Texto(1, LinhaImpressao + 1, linha);
}

// ---- the run

void ImpressaoAssistente::Avancar() {
  q_.Next();
  ++posicao_;
  if (AoAvancar) AoAvancar(posicao_);
}

void ImpressaoAssistente::Executar() {
  ReiniciarPosicaoImpressao();
  PrepararLayout();
  q_.Open();
  if (AoDefinirMaximo) AoDefinirMaximo(q_.RecordCount());
  posicao_ = 1;
  if (AoAvancar) AoAvancar(posicao_);
  const bool cabecalho = Lista() || (Ficha() && pedido_.TipoCabecalhoFicha != 2);
  const bool cabecalhoFicha = !pedido_.CabecalhoFicha.isEmpty();
  if (cabecalho) ImprimeCabecalho();
  if (cabecalhoFicha) ImprimeCabecalhoFicha(cabecalho);
  const int linhaInicial = LinhaImpressao;
  const bool cheques = pedido_.vNomTab.toUpper() == QLatin1String("CHREC");
  TField* codCheque = cheques ? CampoDoNome(QStringLiteral("chRec_cod")) : nullptr;
  QString chequeAtual = codCheque ? codCheque->AsString() : QString();
  for (tGrupos& g : grupos_) {
    g.VlrAtual = ChaveGrupo(g);
    CalcularGrupo(g, true);
  }
  bool primeiro = true;
  while (!q_.Eof()) {
    vLinIniReg_ = LinhaImpressao;
    if (parar_.load()) break;
    TextosDaLinha();
    if (pedido_.SomarVenda) {
      const TField* cliente = CampoDoNome(QStringLiteral("cliente_cod"));
      clienteHistorico_ = cliente ? cliente->AsString() : QString();
    }
    Avancar();
    if (!AcumulaGrupo()) {
      SeparaGrupo();
      continue;
    }
    EscreveRegistro();
    if (pedido_.SomarVenda) ImprimeHistoricoCompras();
    if (codCheque) {
      while (!q_.Eof() && codCheque->AsString() == chequeAtual) Avancar();
      chequeAtual = codCheque->AsString();
    }
    if (primeiro) {
      vLinRegistro_ = LinhaImpressao - linhaInicial;
      if (Ficha() && pedido_.TipoCabecalhoFicha == 1) vLinRegistro_ = LinhaImpressao;
      if (Ficha() && vLinRegistro_ < pedido_.LinhasFicha) vLinRegistro_ = pedido_.LinhasFicha;
      primeiro = false;
    }
    vPulLinReg_ = vLinRegistro_ - (LinhaImpressao - vLinIniReg_);
    AvancarLinhas(vPulLinReg_);
    SeparaCadastro();
    SeparaGrupo();
    cabecalhoAcabouDeSair_ = false;
    if (pedido_.vNumLin < LinhaImpressao + vLinRegistro_) {
      SaltarPagina(F_);
      if (!q_.Eof()) {
        if (cabecalho) ImprimeCabecalho();
        if (cabecalhoFicha) ImprimeCabecalhoFicha(cabecalho);
      }
    } else if (!q_.Eof() && Ficha()) {
      if (pedido_.TipoCabecalhoFicha == 1) ImprimeCabecalho();
      if (cabecalhoFicha) ImprimeCabecalhoFicha(cabecalhoAcabouDeSair_);
    }
    if (pedido_.aposRegistro && pedido_.aposRegistro(PaginaImpressao)) break;
  }
  if (pedido_.EjectFinal) SaltarPagina(F_);
}

// ---- the worker

tImpRel::tImpRel(PedidoImpressaoAssistente pedido, QIODevice& F, QObject* dono)
    : QThread(dono), pedido_(std::move(pedido)), F_(F) {}

void tImpRel::run() {
  try {
    TConexao conexao;
    conexao.Parametros = pedido_.conexao;
    conexao.Open();
    Tabela principal;
    principal.SetConnection(&conexao);
    principal.SetTableName(pedido_.tabela);
    principal.Open();
    const ChaveTabelaPrincipal chave = ChaveDaTabela(principal, pedido_.vNomTab);
    Consulta q;
    q.SetConnection(&conexao);
    q.SQL = pedido_.sql;
    for (const CampoDeclarado& c : pedido_.campos) {
      TField* f = c.calculado ? q.AdicionarCampoCalculado(c.nome, c.tipo, c.size) : q.AdicionarCampo(c.nome, c.tipo, c.size);
      f->Name = c.componente;
      f->DisplayLabel = c.rotulo;
      f->Visible = c.visivel;
    }
    bool desligados = false;
    q.OnCalcFields = [&](TDataSet& ds) {
      if (!desligados) CalcularCamposAssistente(ds, principal, pedido_.camposConsulta, chave, desligados);
    };
    ImpressaoAssistente impressao(pedido_, q, principal, F_, Parar);
    impressao.AoDefinirMaximo = [this](int n) { emit maximo(n); };
    impressao.AoAvancar = [this](int n) { emit avancou(n); };
    impressao.Executar();
  } catch (const std::exception& e) {
    erro_ = QString::fromUtf8(e.what());
  }
}
