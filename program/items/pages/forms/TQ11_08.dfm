object Q11_08: TQ11_08
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '14 - Income - Net Income or Loss from Business'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 285
  OnCreate = ChildFormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Hours taken<.>'
      ''
      '<T1>Enter the number of hours it took you to prepare and complete this'
      'item:<.>')
  end
  object TaxEdit377: TTaxEdit
    Left = 300
    Top = 80
    Width = 50
    Height = 21
    TabOrder = 0
    Tag = 377
    MaxLength = 3
    NumericType = ntNumeric
    ValidChars = '0..9'
  end
end
