object Q11_12: TQ11_12
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '14 - Income - Net Income or Loss from Business'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1171
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 120
    Text.Strings = (
      '<s1><S12;T1>Depreciation schedule 2001<.>'
      ''
      'As you are not claiming depreciation expenses greater than $1000, you are'
      'not required to complete and lodge a depreciation schedule. No further'
      'information is required, click Next to continue.'
      '<s2><S12;T1>Depreciation schedule 2001<.>'
      ''
      'As you are a small business taxpayer, you are not required to'
      'complete and lodge a depreciation schedule. No further information is'
      'required, click Next to continue.')
  end
end
