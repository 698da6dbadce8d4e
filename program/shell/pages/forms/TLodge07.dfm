object Lodge07: TLodge07
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Do you have to lodge a tax return?'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 32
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
      '<Y20><X5>'#149'<X15>You received income from dividends or distributions exceeding'
      '$6000 AND you had <C12;J678>imputation credits<.> or amounts withheld'
      'because you did not quote your TFN or ABN to the investment'
      'body.'
      ''
      '<X0>If you have an imputation credit shown on your dividend or distribution '
      'statement for 2000-2001, or had an amount withheld from dividends '
      'because you did not quote your TFN or ABN to the investment body, '
      'but do not need to lodge a tax return because none of the reasons '
      'have applied, you may be able to claim a refund of this imputation '
      'credit or amounts withheld. '
      ''
      'You can either complete a tax return using <T2>Morvane<.> and lodge it '
      'electronically or complete a <T2>Refund of imputation credits - application '
      'and instructions for individuals<.> by contacting the Corvath Revenue Commission.')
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
      '<X10>If any of the above applied to you, click <T1>Yes<.>. <T2>Morvane<.> will take you '
      'to the next section as you will need to lodge a tax return.'
      'If none of the above applied to you, click <T1>No<.>.')
  end
end
