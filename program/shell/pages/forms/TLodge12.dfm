object Lodge12: TLodge12
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Do you have to lodge a tax return?'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1330
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = YesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 280
    Font.Name = 'Arial'
    Font.Height = -12
    Text.Strings = (
      '<T1>Did the following apply to you during 2000-2001?<.>'
      '<y5>You were a <C12;J1329>Senior Australian<.> on 30th June 2001 and your taxable income '
      'was more than the following amounts:'
      '<y5><X5>'#149'<X15>if you were single at any time during the year'#151'$20,000'
      '<y5><X5>'#149'<X15>if you had a spouse but either of you lived in a nursing home or you '
      'had to live apart due to illness'#151'$18,882 '
      '<y5><X5>'#149'<X15>if you had a spouse but either of you lived in a nursing home or you '
      'had to live apart due to illness and the combined taxable income of '
      'you and your spouse was $70,404 or more and your own income '
      'was more than the <C12;J963>relevant threshold<.>'
      '<y5><X5>'#149'<X15>if you lived with your spouse for the full year'#151'$16,306'
      '<y5><X5>'#149'<X15> if you lived with your spouse for the full year and the combined '
      'taxable income of you and your spouse was $58,244 or more and '
      'your own income was more than the <C12;J963>relevant threshold<.>')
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
      '<X10>If any of the above applied to you, click <T1>Yes<.>. <T2>Morvane<.> will take you to'
      'the next section as you will need to lodge a tax return.'
      'If none of the above applied to you, click <T1>No<.>.')
  end
end
