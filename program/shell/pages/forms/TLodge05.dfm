object Lodge05: TLodge05
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Do you have to lodge a tax return?'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 961
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = YesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 230
    Font.Name = 'Arial'
    Font.Height = -12
    Text.Strings = (
      '<T1>Did any of the following apply to you during 2000-2001?<.>'
      ''
      '<X5>'#149'<X15>You had amounts of tax withheld from income you received or earned.'
      ''
      '<X5>'#149'<X15>You were required to lodge an Instalment Activity Statement under the '
      'Pay As You Go (PAYG) system and pay an instalment amount during '
      'the year, and that amount has not been fully refunded to you.'
      ''
      '<X5>'#149'<X15>You had amounts withheld from interest because you did not quote '
      'your tax file number (TFN) or Australian Business Number (ABN) to '
      'the investment body. ')
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 296
    Width = 450
    Height = 53
    Font.Name = 'Arial'
    Font.Height = -12
    Color = 9502719
    CalculateHeight = True
    ParentBottomMargin = 8
    Text.Strings = (
      '<X10>If any of the above applied to you, click <T1>Yes<.>. <T2>Morvane<.> will take you to the next'
      'section as you will need to lodge a tax return.'
      'If none of the above applied to you, click <T1>No<.>.')
  end
end
