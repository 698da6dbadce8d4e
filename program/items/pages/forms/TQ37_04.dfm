object Q37_04: TQ37_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T6 - Tax Offsets - Zone or Overseas Forces'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1178
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Sole parent<.>'
      ''
      '<T1>Enter the number of weeks you had sole care of the child or student as<.>'
      '<T1>a dependant:<.>')
  end
  object Label1: TLabel
    Left = 8
    Top = 84
    Caption = 'Number of weeks'
  end
  object TaxEdit1: TTaxEdit
    Left = 360
    Top = 80
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 479
    MaxLength = 3
    NumericType = ntNumeric
    ValidChars = '0..9'
    CorvathDataType = cvInteger
  end
end
