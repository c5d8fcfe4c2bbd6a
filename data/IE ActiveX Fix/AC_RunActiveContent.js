// Writes the object and embed markup of a Flash movie where the calling script
// stands. AC_FL_RunContent takes name/value pairs: 'codebase' and 'pluginspage'
// go to the object and the embed tag alone, 'src' and 'movie' name the movie
// (".swf" is added when the name has no extension), the size and the common
// attributes go to both tags, and every other pair becomes a parameter of the
// object and an attribute of the embed tag. A page that loads Ruffle plays the
// markup written here.

function AC_EscapeHtml(text) {
  return String(text).replace(/&/g, "&amp;").replace(/"/g, "&quot;")
    .replace(/'/g, "&#39;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

function AC_AddExtension(name, ext) {
  var query = name.indexOf("?");
  var path = query < 0 ? name : name.substring(0, query);
  if (/\.[^\/.]+$/.test(path)) return name;
  return path + ext + (query < 0 ? "" : name.substring(query));
}

function AC_Attributes(values) {
  var text = "";
  for (var name in values)
    if (Object.prototype.hasOwnProperty.call(values, name))
      text += " " + name + "=\"" + AC_EscapeHtml(values[name]) + "\"";
  return text;
}

function AC_GetArgs(args, ext, classid, mimeType) {
  var result = { objAttrs: {}, params: {}, embedAttrs: {} };
  for (var i = 0; i + 1 < args.length; i += 2) {
    var name = String(args[i]);
    var value = String(args[i + 1]);
    switch (name.toLowerCase()) {
      case "classid":
        break;
      case "codebase":
        result.objAttrs.codebase = value;
        break;
      case "pluginspage":
        result.embedAttrs.pluginspage = value;
        break;
      case "src":
      case "movie":
        value = AC_AddExtension(value, ext);
        result.embedAttrs.src = value;
        result.params.movie = value;
        break;
      case "width": case "height": case "align": case "vspace": case "hspace":
      case "class": case "title": case "accesskey": case "name": case "id": case "tabindex":
        result.objAttrs[name] = value;
        result.embedAttrs[name] = value;
        break;
      default:
        result.params[name] = value;
        result.embedAttrs[name] = value;
    }
  }
  result.objAttrs.classid = classid;
  result.embedAttrs.type = mimeType;
  return result;
}

function AC_Generateobj(objAttrs, params, embedAttrs) {
  var html = "<object" + AC_Attributes(objAttrs) + ">";
  for (var name in params)
    if (Object.prototype.hasOwnProperty.call(params, name))
      html += "<param name=\"" + AC_EscapeHtml(name) + "\" value=\"" + AC_EscapeHtml(params[name]) + "\" />";
  html += "<embed" + AC_Attributes(embedAttrs) + "></embed></object>";
  document.write(html);
}

function AC_FL_RunContent() {
  var ret = AC_GetArgs(arguments, ".swf", "clsid:d27cdb6e-ae6d-11cf-96b8-444553540000",
                       "application/x-shockwave-flash");
  AC_Generateobj(ret.objAttrs, ret.params, ret.embedAttrs);
}
