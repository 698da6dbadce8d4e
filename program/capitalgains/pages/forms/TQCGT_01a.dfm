object QCGT_01a: TQCGT_01a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Introduction'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 674
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>Do you wish to use the Morvane capital gains interview to<.>'
      '- help you identify the CGT events that happened to you;'
      '- gather the information needed to calculate your capital gains'
      '  and capital losses; and'
      '- complete the capital gains tax schedule?'
      ''
      '<T1>If you have total current year capital gains or net capital losses'
      'carried forward to later years exceeding $10,000 you must answer Yes'
      'as you will need to complete the CGT Schedule<.>'
      ''
      'If you answer No, any capital gains information already entered is'
      'deleted and you enter your capital gains totals directly.')
  end
end
