object QFTB_36: TQFTB_36
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 552
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<S12;T1>Your residency<.>'
      ''
      '<T1>Were you an Australian resident for social security purposes for'
      'the whole income year 1 July 2000 to 30 June 2001, or the holder of'
      'an approved visa for the purposes of FTB?<.>'
      ''
      'If you answer No, the next page asks for the periods in which you'
      'were and were not a resident.')
  end
  object TaxEditResQuetionAnswered: TTaxEdit
    Left = 8
    Top = 300
    Width = 40
    Height = 21
    Tag = 1268
    Visible = False
    TabOrder = 0
NumericType = ntNumeric
CorvathDataType = cvInteger
  end
end
